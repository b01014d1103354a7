/*
 * Checks drawing by reading pixels back, from single textures and sprites up to complete frames
 * and PNG files. Pixel and world coordinates both start at the bottom left, while the raw texture
 * buffer runs from the top row down, and several tests pick points that would come out wrong if
 * the two were mixed up. Renderer tests draw first and then capture the picture to look at a
 * point. A texture's pixels are set, then applied, and then drawn.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Errors.h"
#include "engine/render/Renderer.h"
#include "support/FileFaults.h"

namespace engine {
namespace {

// The default tolerance is two steps of an 8-bit channel, which leaves room for rounding when
// colours are stored and blended.
bool Near(Color a, Color b, float tolerance = 2.f / 255.f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}

TEST(Texture2DTest, PixelsAreAddressedFromTheBottomLeft) {
    Texture2D texture(4, 3);
    texture.SetPixel(0, 0, Color(1, 0, 0));
    texture.SetPixel(3, 2, Color(0, 0, 1, 0.5f));
    EXPECT_TRUE(Near(texture.GetPixel(0, 0), Color(1, 0, 0)));
    EXPECT_TRUE(Near(texture.GetPixel(3, 2), Color(0, 0, 1, 0.5f)));
    // Row 0 of the top-down buffer is the top row.
    EXPECT_EQ(texture.TopDownArgb()[0 * 4 + 3], PackArgb(Color(0, 0, 1, 0.5f)));
    // The pixel at y 0 is in the last row of the buffer, index 2 * 4 + 0 = 8.
    EXPECT_EQ(texture.TopDownArgb()[2 * 4 + 0], PackArgb(Color(1, 0, 0)));
    auto copy = texture.Clone();
    texture.SetPixel(0, 0, Color::Black());
    // The original has turned black in the meantime, so a clone that shared its pixels would show
    // it.
    EXPECT_TRUE(Near(copy->GetPixel(0, 0), Color(1, 0, 0)));
}

TEST(Texture2DTest, DecodingFailuresAreClear) {
    const std::vector<std::uint8_t> junk = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0};
    EXPECT_THROW(Texture2D::FromBytes(junk), IOError);
    EXPECT_THROW(Texture2D::FromBytes({}), IOError);
    EXPECT_THROW(Texture2D::FromFile("/nonexistent/picture.png"), FileNotFound);
}

TEST(Texture2DTest, SvgIsRasterizedAtTheRequestedScale) {
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
        R"(<rect x="0" y="0" width="10" height="10" fill="#ff0000"/></svg>)";
    std::vector<std::uint8_t> bytes(svg.begin(), svg.end());
    auto natural = Texture2D::FromBytes(bytes);
    EXPECT_EQ(natural->width(), 20);
    EXPECT_EQ(natural->height(), 10);
    // Scale 2 turns the 20 by 10 picture into 40 by 20 pixels, and the red half then covers x from
    // 0 to 20.
    auto doubled = Texture2D::FromBytes(bytes, 2.f);
    ASSERT_EQ(doubled->width(), 40);
    ASSERT_EQ(doubled->height(), 20);
    EXPECT_TRUE(Near(doubled->GetPixel(5, 5), Color(1, 0, 0)));
    // x 35 lies in the half that the rectangle leaves free, which must stay transparent.
    EXPECT_LT(doubled->GetPixel(35, 5).a, 0.05f);
}

TEST(SpriteTest, RejectsRegionsOutsideTheTexture) {
    auto texture = std::make_shared<Texture2D>(10, 10);
    // The region starts at 5 and is 6 wide, so it ends at 11, past the 10 pixel edge.
    EXPECT_THROW(Sprite::Create(texture, {5, 5, 6, 2}), ArgumentError);
    // The region fits, but its borders of 6 and 6 add up to 12, more than the 10 pixels between
    // them.
    EXPECT_THROW(Sprite::Create(texture, {0, 0, 10, 10}, Vec2::Half(), 100.f, {6, 0, 6, 0}), ArgumentError);
    auto sprite = Sprite::Create(texture, {0, 0, 10, 10}, Vec2::Half(), 50.f);
    // At 50 the 10 pixel region measures 20 units, twice its pixel side.
    EXPECT_EQ(sprite->size(), Vec2(20.f, 20.f));
    auto clone = sprite->Clone();
    // The clone has a texture of its own, so painting on one does not show on the other.
    EXPECT_NE(clone->texture(), sprite->texture());
    EXPECT_EQ(clone->rect(), sprite->rect());
}

class RendererTest : public ::testing::Test {
protected:
    Renderer renderer{40, 30};
    // Captures the whole picture on each call, so it shows what has been drawn up to now; y counts
    // upwards.
    Color At(int x, int yUp) {
        auto picture = renderer.Capture();
        return picture->GetPixel(x, yUp);
    }
};

TEST_F(RendererTest, WorldSpaceHasItsOriginAtTheBottomLeft) {
    renderer.Clear(Color::White());
    renderer.FillRect({0, 0, 10, 5}, Color(1, 0, 0));
    EXPECT_TRUE(Near(At(2, 2), Color(1, 0, 0)));
    // With the origin at the top, the rectangle would cover the rows from 25 to 30 and this point
    // would be red.
    EXPECT_TRUE(Near(At(2, 28), Color::White()));
    EXPECT_TRUE(Near(At(12, 2), Color::White()));
}

TEST_F(RendererTest, ClipLimitsDrawingAndTexturesBlendWithTint) {
    renderer.Clear(Color::Black());
    renderer.SetClip(Rect{10, 10, 10, 10});
    renderer.FillRect({0, 0, 40, 30}, Color(0, 1, 0));
    // The clip stays in force until it is reset; the texture drawn below at x 30 lies outside it
    // and would not appear.
    renderer.SetClip(std::nullopt);
    EXPECT_TRUE(Near(At(15, 15), Color(0, 1, 0)));
    EXPECT_TRUE(Near(At(5, 15), Color::Black()));
    EXPECT_TRUE(Near(At(25, 15), Color::Black()));

    Texture2D white(2, 2);
    white.Fill(Color::White());
    white.Apply();
    renderer.DrawTexture(white, {0, 0, 2, 2}, {30, 0, 10, 10}, Color(0, 0, 1, 0.5f));
    const Color blended = At(35, 5);
    // The tint has alpha 0.5 and the background is black, so blue is 1 * 0.5 + 0 * 0.5 = 0.5.
    EXPECT_NEAR(blended.b, 0.5f, 0.02f);
    EXPECT_NEAR(blended.r, 0.f, 0.02f);
}

TEST_F(RendererTest, ChangedTexturesAreUploadedAgainAfterApply) {
    Texture2D texture(1, 1);
    texture.Fill(Color(1, 0, 0));
    texture.Apply();
    renderer.Clear(Color::Black());
    renderer.DrawTexture(texture, {0, 0, 1, 1}, {0, 0, 40, 30}, Color::White());
    EXPECT_TRUE(Near(At(20, 15), Color(1, 0, 0)));
    // The same texture object has already been drawn in red, so this draw shows whether the
    // renderer notices the change or keeps using the earlier upload.
    texture.Fill(Color(0, 0, 1));
    texture.Apply();
    renderer.DrawTexture(texture, {0, 0, 1, 1}, {0, 0, 40, 30}, Color::White());
    EXPECT_TRUE(Near(At(20, 15), Color(0, 0, 1)));
}

TEST_F(RendererTest, RotatedQuadsAndGeometryDraw) {
    renderer.Clear(Color::Black());
    Texture2D texture(1, 1);
    texture.Fill(Color::White());
    texture.Apply();
    // A diamond around (20, 15).
    renderer.DrawTextureQuad(texture, {0, 0, 1, 1}, {Vec2{10, 15}, Vec2{20, 25}, Vec2{30, 15}, Vec2{20, 5}},
                             Color::White());
    EXPECT_TRUE(Near(At(20, 15), Color::White()));
    // The point is inside the diamond's bounding box, but 9 + 9 = 18 away from its centre along
    // the axes, where the edge is at 10. A quad drawn as an upright rectangle would cover it.
    EXPECT_TRUE(Near(At(11, 6), Color::Black()));
    const RenderVertex triangle[3] = {
        {{0, 0}, Color(1, 0, 0), {}}, {{0, 10}, Color(1, 0, 0), {}}, {{10, 0}, Color(1, 0, 0), {}}};
    const int indices[3] = {0, 1, 2};
    // Without a texture the vertex colours alone fill the triangle.
    renderer.DrawGeometry(nullptr, triangle, indices);
    EXPECT_TRUE(Near(At(2, 2), Color(1, 0, 0)));
    // The slanted side runs where x + y is 10; this point has 18 and is outside, while the one
    // above has 4.
    EXPECT_TRUE(Near(At(9, 9), Color::Black()));
}

TEST_F(RendererTest, ScreenshotRoundTripsThroughPng) {
    renderer.Clear(Color(0.2f, 0.4f, 0.6f));
    renderer.FillRect({0, 0, 5, 5}, Color(1, 1, 0));
    const auto path = std::filesystem::temp_directory_path() / "engine_render_shot.png";
    renderer.SavePng(path);
    auto loaded = Texture2D::FromFile(path);
    ASSERT_EQ(loaded->width(), 40);
    ASSERT_EQ(loaded->height(), 30);
    // The yellow corner must come back at the bottom left, so this also catches a picture saved
    // upside down.
    EXPECT_TRUE(Near(loaded->GetPixel(1, 1), Color(1, 1, 0)));
    EXPECT_TRUE(Near(loaded->GetPixel(30, 20), Color(0.2f, 0.4f, 0.6f)));
    std::filesystem::remove(path);
    // Files cannot be created under /proc, not even by root, so this fails whoever runs the test.
    EXPECT_THROW(renderer.SavePng("/proc/not-writable/shot.png"), IOError);
}

TEST_F(RendererTest, AScreenshotThatDoesNotFitOnTheDiskFailsAndLeavesNoFile) {
    testsupport::TempFolder folder;
    testsupport::SmallTmpfs disk(folder / "disk", 4096);
    // Where the small disk cannot be mounted the picture would go to an ordinary folder and fit,
    // so the test is skipped.
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    renderer.Resize(400, 300);
    // Noise does not compress: the picture is far larger than the disk.
    std::uint32_t seed = 12345;
    // Takes the top 8 bits of the state, as the low bits of such a generator repeat quickly, and
    // gives a value from 0 to 1. The fixed seed avoids a different sequence on each run.
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 24) / 255.f;
    };
    // The 2 by 2 blocks make 200 * 150 = 30000 random colours, about 90000 bytes of noise for a
    // disk of 4096.
    for (int y = 0; y < 300; y += 2)
        for (int x = 0; x < 400; x += 2)
            renderer.FillRect({static_cast<float>(x), static_cast<float>(y), 2, 2},
                              Color(next(), next(), next()));
    try {
        renderer.SavePng(folder / "disk" / "shot.png");
        FAIL() << "the picture should not fit";
    } catch (const IOError& e) {
        EXPECT_NE(std::string(e.what()).find("Disk full."), std::string::npos) << e.what();
    }
    // The folder must be empty, so neither part of the picture nor a temporary file may remain.
    EXPECT_TRUE(std::filesystem::is_empty(folder / "disk"));
}

TEST_F(RendererTest, TexturesSurviveARendererResize) {
    Texture2D texture(1, 1);
    texture.Fill(Color(0, 1, 0));
    texture.Apply();
    // This draw makes the renderer take up the texture before the resize; without it the later
    // draw would be the first use and prove nothing.
    renderer.DrawTexture(texture, {0, 0, 1, 1}, {0, 0, 4, 4}, Color::White());
    renderer.Resize(20, 20);
    renderer.Clear(Color::Black());
    renderer.DrawTexture(texture, {0, 0, 1, 1}, {0, 0, 20, 20}, Color::White());
    EXPECT_TRUE(Near(At(10, 10), Color(0, 1, 0)));
}

}  // namespace
}  // namespace engine
