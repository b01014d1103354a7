/*
 * Checks widgets through what they leave behind: pixels captured from the renderer, the text's
 * rasterize counter, collision callbacks and the audio source's play counter. Widgets are placed
 * in reference units and a change is followed by at least one frame before its drawn or collision
 * result is read. The audio checks need no frame, since Play() is judged directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "UiFixture.h"
#include "engine/assets/AudioClip.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {

using testing::UiFixture;

// Adds pixel reading and a plain sprite to the shared fixture.
class WidgetsTest : public UiFixture {
protected:
    // Runs a frame first so that the picture shows the latest changes; each call therefore also
    // advances the loop. Reference coordinates are halved to pixels, for example (150, 50) to (75,
    // 25), with y counted upwards.
    Color PixelAt(float refX, float refY) {
        Frame();
        return renderer.Capture()->GetPixel(static_cast<int>(refX * 0.5f), static_cast<int>(refY * 0.5f));
    }
    // Solid white, so that a dark pixel inside an image means the fill left it out and not that
    // the sprite is dark there.
    std::shared_ptr<Sprite> WhiteSprite() {
        auto texture = std::make_shared<Texture2D>(8, 8);
        texture->Fill(Color::White());
        texture->Apply();
        return Sprite::FromTexture(texture);
    }
};

TEST_F(WidgetsTest, CanvasGroupAlphaMultipliesIntoDescendants) {
    ui.SetBackground(Color::White());
    auto outer = Panel("Outer", nullptr, {0, 0, 400, 400}, Color::White());
    auto inner = Panel("Inner", &outer->gameObject(), {100, 100, 200, 200}, Color::Black());
    EXPECT_LT(PixelAt(200, 200).r, 0.02f);
    // The outer panel is white on white and stays invisible at any alpha, so the pixel depends on
    // the black inner panel alone: half black over white gives 0.5.
    outer->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    EXPECT_NEAR(PixelAt(200, 200).r, 0.5f, 0.02f);
    inner->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // The groups multiply, 0.5 × 0.5 = 0.25 black, which leaves 1 - 0.25 = 0.75.
    EXPECT_NEAR(PixelAt(200, 200).r, 0.75f, 0.02f);
}

TEST_F(WidgetsTest, FilledImagesShowTheirShare) {
    ui.SetBackground(Color::Black());
    auto bar = Panel("Bar", nullptr, {0, 0, 400, 100}, Color::White());
    bar->SetSprite(WhiteSprite());
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    // A quarter of 400 lights x from 0 to 100, so 50 is lit and 150 dark. From the right origin it
    // lights 300 to 400 instead.
    bar->SetFillAmount(0.25f);
    EXPECT_GT(PixelAt(50, 50).r, 0.9f);
    EXPECT_LT(PixelAt(150, 50).r, 0.1f);
    bar->SetFillOrigin(static_cast<int>(Image::OriginHorizontal::Right));
    EXPECT_LT(PixelAt(50, 50).r, 0.1f);
    EXPECT_GT(PixelAt(350, 50).r, 0.9f);

    // Radial from the top, clockwise, a quarter: the upper-right quadrant only.
    auto dial = Panel("Dial", nullptr, {500, 500, 400, 400}, Color::White());
    dial->SetSprite(WhiteSprite());
    dial->SetType(Image::Type::Filled);
    dial->SetFillMethod(Image::FillMethod::Radial360);
    dial->SetFillOrigin(static_cast<int>(Image::Origin360::Top));
    dial->SetFillAmount(0.25f);
    // The dial's centre is at (700, 700), and each sample lies 100 to the side and 100 up or down
    // from it, well inside one quadrant.
    EXPECT_GT(PixelAt(800, 800).r, 0.9f);
    EXPECT_LT(PixelAt(600, 800).r, 0.1f);
    EXPECT_LT(PixelAt(800, 600).r, 0.1f);
    // Three quarters clockwise from the top cover all but the upper-left quadrant.
    dial->SetFillAmount(0.75f);
    EXPECT_GT(PixelAt(800, 600).r, 0.9f);
    EXPECT_LT(PixelAt(600, 800).r, 0.1f);
}

TEST_F(WidgetsTest, TextIsRasterizedOnlyWhenItChanges) {
    auto label = Box("Label", nullptr, {0, 0, 600, 100})->AddComponent<Text>();
    label->SetText("Hello");
    Frame(3);
    EXPECT_EQ(label->rasterizeCount(), 1);
    label->SetColor(Color(0, 0, 0, 0.5f));  // alpha alone is applied when drawing
    Frame(2);
    EXPECT_EQ(label->rasterizeCount(), 1);
    label->SetText("Hello, world");
    Frame(2);
    EXPECT_EQ(label->rasterizeCount(), 2);
    label->rectTransform().SetSizeDelta({300, 100});  // a new width can wrap differently
    Frame();
    EXPECT_EQ(label->rasterizeCount(), 3);
}

TEST_F(WidgetsTest, MasksClipDrawing) {
    ui.SetBackground(Color::Black());
    // The view itself is transparent, so light inside it comes from the child. The point (400,
    // 400) lies inside the child but outside the 200 × 200 view, which shows the clipping.
    auto view = Panel("View", nullptr, {0, 0, 200, 200}, Color::Clear());
    view->gameObject().AddComponent<RectMask2D>();
    Panel("Big", &view->gameObject(), {0, 0, 600, 600}, Color::White());
    EXPECT_GT(PixelAt(100, 100).r, 0.9f);
    EXPECT_LT(PixelAt(400, 400).r, 0.1f);
}

TEST_F(WidgetsTest, CollidersReportEnterAndExitWithinTheirLayers) {
    struct Listener : ComponentT<Listener>, ICollisionHandler {
        int enters = 0, exits = 0;
        void OnCollisionEnter(BoxCollider&) override { ++enters; }
        void OnCollisionExit(BoxCollider&) override { ++exits; }
    };
    auto element = Box("AdElement", nullptr, {0, 0, 200, 200});
    auto elementCollider = element->AddComponent<BoxCollider>();
    elementCollider->SetSize({200, 200, 1});
    // Only this side has a body and a listener; the cover is a bare collider.
    element->AddComponent<Rigidbody>();
    auto listener = element->AddComponent<Listener>();
    auto cover = Box("Cover", nullptr, {500, 500, 200, 200});
    auto coverCollider = cover->AddComponent<BoxCollider>();
    coverCollider->SetSize({200, 200, 1});
    coverCollider->SetLayer(5);
    Frame();
    EXPECT_EQ(listener->enters, 0);
    // The boxes are now offset by 100 on both axes, less than their size of 200. The second frame
    // shows that a lasting contact is not reported as a new one.
    cover->rectTransform().SetAnchoredPosition({100, 100});  // now overlapping
    Frame(2);
    EXPECT_EQ(listener->enters, 1);
    cover->rectTransform().SetAnchoredPosition({800, 800});
    Frame();
    EXPECT_EQ(listener->exits, 1);
    // A mask without the cover's layer ignores it.
    elementCollider->SetLayerMask(~(1u << 5));
    cover->rectTransform().SetAnchoredPosition({100, 100});
    Frame();
    EXPECT_EQ(listener->enters, 1);
    // Nothing moves here: letting the layer back in is enough to start a new contact, because the
    // boxes still overlap.
    elementCollider->SetLayerMask(~0u);
    Frame();
    EXPECT_EQ(listener->enters, 2);
    // Disabling a collider ends its contacts.
    coverCollider->SetEnabled(false);
    Frame();
    EXPECT_EQ(listener->exits, 2);
}

// A tiny valid WAV (8-bit mono silence).
std::vector<std::uint8_t> SilentWav() {
    // At 8000 one-byte samples a second this lasts 0.1 s. One byte per sample also lets the count
    // serve as the data size in bytes.
    const std::uint32_t samples = 800;
    std::vector<std::uint8_t> w;
    // WAV numbers are little-endian, so 800 (0x320) is written as 20 03 00 00 whatever the
    // machine's byte order.
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) w.push_back((v >> (8 * i)) & 0xff);
    };
    auto put16 = [&](std::uint16_t v) {
        for (int i = 0; i < 2; ++i) w.push_back((v >> (8 * i)) & 0xff);
    };
    for (char c : std::string("RIFF")) w.push_back(c);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    put32(36 + samples);
    for (char c : std::string("WAVEfmt ")) w.push_back(c);
    put32(16);
    put16(1);
    put16(1);
    put32(8000);
    put32(8000);
    put16(1);
    put16(8);
    for (char c : std::string("data")) w.push_back(c);
    put32(samples);
    // Eight-bit WAV samples are unsigned, so silence is the midpoint 128 and not 0.
    w.insert(w.end(), samples, 128);
    return w;
}

TEST_F(WidgetsTest, AudioSourcePlaysOnlyWhenActiveAndEnabled) {
    // SDL's dummy driver lets the test run without sound hardware. The last argument keeps a
    // driver already chosen in the environment, and the call comes before anything is played.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto source = Box("Sound", nullptr, {0, 0, 10, 10})->AddComponent<AudioSource>();
    source->Play();  // no clip: nothing
    EXPECT_EQ(source->playCount(), 0);
    source->SetClip(std::make_shared<AudioClip>("silence.wav", SilentWav()));
    source->SetVolume(0.5f);
    source->Play();
    source->Play();  // restarts
    // The counter counts starts, so a restart adds one, while a call without a clip or on a
    // disabled source adds none.
    EXPECT_EQ(source->playCount(), 2);
    source->SetEnabled(false);
    source->Play();
    EXPECT_EQ(source->playCount(), 2);
    EXPECT_FALSE(source->isPlaying());
    // Data that is not a sound plays nothing and fails nothing.
    source->SetEnabled(true);
    source->SetClip(std::make_shared<AudioClip>("junk.wav", std::vector<std::uint8_t>{1, 2, 3}));
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace engine
