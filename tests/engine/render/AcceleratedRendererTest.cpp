// The accelerated renderer on a window of a virtual display: a GPU context lost and given back (Android
// does this when the app goes to the background) and a window that grows.

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/MainLoop.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetGallery.h"
#include "support/PictureCompare.h"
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

// A window of the size on the virtual display, and its accelerated renderer (no vsync).
class AcceleratedRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& display = testsupport::XvfbDisplay::Shared();
        if (!display.running()) GTEST_SKIP() << "No virtual display: " << display.reason();
    }
    void Open(int width, int height) {
        window = std::make_unique<Window>("accelerated", width, height, WindowMode::Windowed);
        ASSERT_FALSE(window->headless());
        renderer = std::make_unique<Renderer>(*window, false);
        ASSERT_TRUE(renderer->accelerated()) << renderer->name();
    }

    // The widget gallery at 540 x 960, laid out and drawn once.
    void OpenGallery() {
        ASSERT_NO_FATAL_FAILURE(Open(540, 960));
        loop = std::make_unique<MainLoop>();
        scene = std::make_unique<Scene>(loop.get(), Vec2{540.f, 960.f});
        ui = std::make_unique<UiSystem>(*scene, *renderer);
        auto catalogue = std::make_shared<AssetCatalogue>(
            std::vector<std::filesystem::path>{std::filesystem::path(APP_BINARY_DIR) / "package",
                                               std::filesystem::path(APP_SOURCE_DIR) / "content"});
        WidgetGallery::BuildFromContent(*scene, catalogue);
        ui->RenderFrame();
    }
    // Draws one frame without moving the clocks, reads it back and shows it.
    std::shared_ptr<Texture2D> Frame() {
        ui->RenderFrame();
        auto picture = renderer->Capture();
        window->Present(*renderer);
        return picture;
    }

    // Each made after the one before it, so gone before it.
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<MainLoop> loop;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<UiSystem> ui;
};

TEST_F(AcceleratedRendererTest, ALostDeviceMakesTexturesAgainAndTheNextFrameIsWhole) {
    ASSERT_NO_FATAL_FAILURE(OpenGallery());
    Renderer& renderer = *this->renderer;
    const auto before = Frame();
    const long uploaded = renderer.uploads();
    ASSERT_GT(uploaded, 0);
    Frame();
    EXPECT_EQ(renderer.uploads(), uploaded) << "textures are kept from frame to frame";

    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    ASSERT_EQ(SDL_PushEvent(&reset), 1) << SDL_GetError();
    const auto afterDeviceReset = Frame();
    EXPECT_GE(renderer.uploads(), 2 * uploaded) << "every texture is uploaded again";
    EXPECT_EQ(DifferingPixels(*before, *afterDeviceReset), 0u);

    const long uploadedAgain = renderer.uploads();
    reset.type = SDL_RENDER_TARGETS_RESET;
    ASSERT_EQ(SDL_PushEvent(&reset), 1) << SDL_GetError();
    const auto afterTargetsReset = Frame();
    EXPECT_EQ(DifferingPixels(*before, *afterTargetsReset), 0u);
    EXPECT_EQ(renderer.uploads(), uploadedAgain);
}

// A context that cannot be had again after the loss leaves the window drawing in software, with the
// same picture up to edge antialiasing.
TEST_F(AcceleratedRendererTest, ALostDeviceThatCannotComeBackLeavesTheSoftwareRendererDrawing) {
    ASSERT_NO_FATAL_FAILURE(OpenGallery());
    const auto before = Frame();

    // Only SDL's software driver is offered from now on: the renderer cannot be made accelerated again.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    ASSERT_EQ(SDL_PushEvent(&reset), 1) << SDL_GetError();
    const auto after = Frame();
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    EXPECT_FALSE(renderer->accelerated());
    EXPECT_LE(testsupport::DifferingShare(*before, *after, 8), 0.005);
}

// A larger window gives the accelerated renderer a target of the new size: the picture read back is
// whole, with world space still from the bottom-left corner, and textures drawn before still draw.
TEST_F(AcceleratedRendererTest, AResizedPictureIsDrawnAndReadBackWhole) {
    ASSERT_NO_FATAL_FAILURE(Open(30, 20));
    Window& window = *this->window;
    Renderer& renderer = *this->renderer;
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
