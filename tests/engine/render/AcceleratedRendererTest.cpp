// The accelerated renderer on a window of a virtual display: a GPU context lost and given back (Android
// does this when the app goes to the background) and a window that grows.

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/MainLoop.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetGallery.h"
#include "support/XvfbDisplay.h"

namespace engine {
namespace {

std::size_t DifferingPixels(const Texture2D& a, const Texture2D& b) {
    if (a.width() != b.width() || a.height() != b.height()) return a.TopDownArgb().size();
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.TopDownArgb().size(); ++i)
        if (a.TopDownArgb()[i] != b.TopDownArgb()[i]) ++differing;
    return differing;
}

TEST(AcceleratedRendererTest, ALostDeviceMakesTexturesAgainAndTheNextFrameIsWhole) {
    auto& display = testsupport::XvfbDisplay::Shared();
    if (!display.running()) GTEST_SKIP() << "No virtual display: " << display.reason();
    Window window("reset", 540, 960, WindowMode::Windowed);
    ASSERT_FALSE(window.headless());
    Renderer renderer(window, false);
    ASSERT_TRUE(renderer.accelerated()) << renderer.name();

    MainLoop loop;
    Scene scene(&loop, {540.f, 960.f});
    UiSystem ui(scene, renderer);
    ui.Attach(loop);
    const Connection presenting = loop.AddPhaseHandler(FramePhase::Render, [&] { window.Present(renderer); });
    auto catalogue = std::make_shared<AssetCatalogue>(
        std::vector<std::filesystem::path>{std::filesystem::path(APP_BINARY_DIR) / "package",
                                           std::filesystem::path(APP_SOURCE_DIR) / "content"});
    WidgetGallery::BuildFromContent(scene, catalogue);
    for (int i = 0; i < 3; ++i) loop.Step(1.0 / 60.0);

    // Draws one frame without moving the clocks, and reads it back.
    auto frame = [&] {
        ui.RenderFrame();
        auto picture = renderer.Capture();
        window.Present(renderer);
        return picture;
    };
    const auto before = frame();
    const long uploaded = renderer.uploads();
    ASSERT_GT(uploaded, 0);
    frame();
    EXPECT_EQ(renderer.uploads(), uploaded) << "textures are kept from frame to frame";

    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    ASSERT_EQ(SDL_PushEvent(&reset), 1) << SDL_GetError();
    const auto afterDeviceReset = frame();
    EXPECT_GE(renderer.uploads(), 2 * uploaded) << "every texture is uploaded again";
    EXPECT_EQ(DifferingPixels(*before, *afterDeviceReset), 0u);

    const long uploadedAgain = renderer.uploads();
    reset.type = SDL_RENDER_TARGETS_RESET;
    ASSERT_EQ(SDL_PushEvent(&reset), 1) << SDL_GetError();
    const auto afterTargetsReset = frame();
    EXPECT_EQ(DifferingPixels(*before, *afterTargetsReset), 0u);
    EXPECT_EQ(renderer.uploads(), uploadedAgain);
}

// A larger window gives the accelerated renderer a target of the new size: the picture read back is
// whole, with world space still from the bottom-left corner, and textures drawn before still draw.
TEST(AcceleratedRendererTest, AResizedPictureIsDrawnAndReadBackWhole) {
    auto& display = testsupport::XvfbDisplay::Shared();
    if (!display.running()) GTEST_SKIP() << "No virtual display: " << display.reason();
    Window window("resize", 30, 20, WindowMode::Windowed);
    ASSERT_FALSE(window.headless());
    Renderer renderer(window, false);
    ASSERT_TRUE(renderer.accelerated()) << renderer.name();
    Texture2D texture(2, 2);
    texture.Fill(Color(0, 0, 1));
    renderer.Clear(Color::White());
    renderer.DrawTexture(texture, {0, 0, 2, 2}, {0, 0, 8, 8}, Color::White());
    renderer.Present(window.sdlWindow());

    renderer.Resize(64, 48);
    renderer.Clear(Color::White());
    renderer.FillRect({0, 0, 10, 5}, Color(1, 0, 0));
    renderer.DrawTexture(texture, {0, 0, 2, 2}, {54, 43, 10, 5}, Color::White());
    const auto picture = renderer.Capture();
    ASSERT_EQ(picture->width(), 64);
    ASSERT_EQ(picture->height(), 48);
    EXPECT_EQ(PackArgb(picture->GetPixel(2, 2)), PackArgb(Color(1, 0, 0)));
    EXPECT_EQ(PackArgb(picture->GetPixel(32, 24)), PackArgb(Color::White()));
    EXPECT_EQ(PackArgb(picture->GetPixel(60, 46)), PackArgb(Color(0, 0, 1)));
}

}  // namespace
}  // namespace engine
