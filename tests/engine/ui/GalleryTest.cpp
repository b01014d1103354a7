/*
 * Builds the widget gallery from the content files, compares its picture with a stored one and
 * operates its widgets with pointer events. GalleryTest joins scene, renderer and UI system to a
 * loop and runs two frames before a test starts; tests then find widgets by name and send events
 * to their centres. The style sheet tests need no scene: they load the sheet through a catalogue
 * of their own and check its lookups, generated sprites and errors.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "UiFixture.h"
#include "support/PictureCompare.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Errors.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StyleSheet.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetGallery.h"

namespace engine {
namespace {

const std::filesystem::path kGolden =
    std::filesystem::path(APP_SOURCE_DIR) / "tests/engine/ui/golden/gallery.png";

class GalleryTest : public ::testing::Test {
protected:
    GalleryTest() {
        ui.SetBackground(Color::White());
        // Attached before the gallery is built, so the two steps below already drive the UI with
        // the gallery in it.
        ui.Attach(loop);
        catalogue = std::make_shared<AssetCatalogue>(
            std::vector<std::filesystem::path>{std::filesystem::path(APP_BINARY_DIR) / "package",
                                               std::filesystem::path(APP_SOURCE_DIR) / "content"});
        gallery = WidgetGallery::BuildFromContent(scene, catalogue);
        loop.Step(1.0 / 60.0);
        loop.Step(1.0 / 60.0);
    }

    // A missing object fails the test by name and yields the zero point, so the test goes on
    // without following a null pointer.
    Vec2 CenterOf(const std::string& name) {
        GameObject* o = scene.Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->rectTransform().WorldRect().center() : Vec2{};
    }
    void Send(PlatformEventType type, Vec2 at) {
        PlatformEvent e;
        e.type = type;
        e.position = at;
        // Events share one pointer id, so a down, its moves and its up count as the same finger.
        e.pointerId = 0;
        ui.HandleEvent(e);
    }

    MainLoop loop;
    Scene scene{&loop, {540.f, 960.f}};
    Renderer renderer{540, 960};
    // Declared after the scene and renderer it refers to, and therefore destroyed before them.
    UiSystem ui{scene, renderer};
    std::shared_ptr<AssetCatalogue> catalogue;
    Handle<GameObject> gallery;
};

TEST_F(GalleryTest, MatchesTheGoldenScreenshot) {
    const auto actualPath = std::filesystem::path(APP_BINARY_DIR) / "gallery-actual.png";
    // Written on every run, so after a mismatch the picture can be compared by eye.
    ui.SaveScreenshot(actualPath);
    // Setting the variable is enough, whatever its value, even "0". The comparison below then runs
    // against the file just copied.
    if (std::getenv("UPDATE_GOLDEN")) {
        std::filesystem::create_directories(kGolden.parent_path());
        std::filesystem::copy_file(actualPath, kGolden, std::filesystem::copy_options::overwrite_existing);
    }
    ASSERT_TRUE(std::filesystem::exists(kGolden)) << "No golden screenshot; run with UPDATE_GOLDEN=1";
    const auto golden = Texture2D::FromFile(kGolden);
    const auto actual = Texture2D::FromFile(actualPath);
    // Allows small differences in drawing instead of asking for identical files.
    EXPECT_LT(testsupport::DifferingShare(*golden, *actual, 24), 0.002) << "see " << actualPath;
}

TEST(StyleSpriteTest, ASceneFileNamesTheSheetsOwnSpritesAndAMalformedKeyIsAnError) {
    auto catalogue = std::make_shared<AssetCatalogue>(
        std::vector<std::filesystem::path>{std::filesystem::path(APP_BINARY_DIR) / "package",
                                           std::filesystem::path(APP_SOURCE_DIR) / "content"});
    auto style = StyleSheet::Load(catalogue, "style/style.json", 0.5f);
    // A word after "panel/" is looked up among the sheet's radii, while a number such as 8 is the
    // radius itself.
    EXPECT_EQ(style->SpriteFor("style:panel/card"), style->roundedPanel(style->radius("card")));
    EXPECT_EQ(style->SpriteFor("style:panel/8"), style->roundedPanel(8));
    EXPECT_EQ(style->SpriteFor("style:outline/button/4"), style->roundedOutline(style->radius("button"), 4));
    EXPECT_EQ(style->SpriteFor("style:disc/56"), style->disc(56));
    ASSERT_NE(style->SpriteFor("style:icon/star"), nullptr);
    // Without the "style:" prefix the answer is null and not an error, which leaves the key to the
    // catalogue.
    EXPECT_EQ(style->SpriteFor("icons/star.svg"), nullptr);  // an asset key of the catalogue
    // In turn: an unknown radius name, no radius at all, one part too many, an unknown shape, and
    // a number with text behind it.
    for (const char* key :
         {"style:panel/huge", "style:panel", "style:disc/5/6", "style:wobble/3", "style:panel/8px"})
        EXPECT_THROW(style->SpriteFor(key), ArgumentError) << key;
}

TEST_F(GalleryTest, WidgetsRespondToTapsAndDrags) {
    auto* status = scene.Find("statusText")->GetComponent<Text>().Get();
    const Vec2 button = CenterOf("galleryButton");
    Send(PlatformEventType::PointerDown, button);
    Send(PlatformEventType::PointerUp, button);
    EXPECT_EQ(status->text(), "Install tapped");

    auto sound = scene.Find("soundToggle")->GetComponent<Toggle>();
    ASSERT_TRUE(sound->isOn());
    const Vec2 toggle = CenterOf("soundToggle");
    Send(PlatformEventType::PointerDown, toggle);
    Send(PlatformEventType::PointerUp, toggle);
    EXPECT_FALSE(sound->isOn());

    // A sideways drag on the chips scrolls them, not the page (scrolled to its end to show them).
    auto chips = scene.Find("chipsScroll")->GetComponent<ScrollRect>();
    auto page = scene.Find("galleryScroll")->GetComponent<ScrollRect>();
    // Zero is the end of the page. The step after it must come before positions are read, because
    // scrolling moves the chips and so the point where the drag starts.
    page->SetVerticalNormalizedPosition(0.f);
    loop.Step(1.0 / 60.0);
    const float chipsBefore = chips->content()->anchoredPosition().x;
    const float pageBefore = page->content()->anchoredPosition().y;
    const Vec2 start = CenterOf("chipsScroll");
    Send(PlatformEventType::PointerDown, start);
    for (int i = 1; i <= 10; ++i) {
        // Offsets count from the start, not from the last move: -20, -40 and so on to -200. The
        // frame after each move lets scrolling follow the finger.
        Send(PlatformEventType::PointerMove, start + Vec2{-20.f * i, 0});
        loop.Step(1.0 / 60.0);
    }
    Send(PlatformEventType::PointerUp, start + Vec2{-200, 0});
    // The chips must follow by more than half of the 200 units dragged, while the page may not
    // move at all.
    EXPECT_LT(chips->content()->anchoredPosition().x, chipsBefore - 100.f);
    EXPECT_EQ(page->content()->anchoredPosition().y, pageBefore);

    // Links in the rich text are found under the pointer.
    auto terms = scene.Find("termsText")->GetComponent<Text>();
    bool found = false;
    const Rect r = terms->rectTransform().WorldRect();
    // Tries points 2 units apart in y and 4 in x until one hits the link, so the test does not
    // depend on where the text wraps.
    for (float y = r.yMin(); y < r.yMax() && !found; y += 2)
        for (float x = r.xMin(); x < r.xMax() && !found; x += 4)
            if (auto link = terms->FindLinkAt({x, y})) found = *link == "https://example.org/terms";
    EXPECT_TRUE(found);
    EXPECT_FALSE(terms->FindLinkAt({r.xMin() + 1, r.yMax() - 1}).has_value());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(StyleSheetTest, LookupsAndBadValuesFailClearly) {
    auto catalogue = std::make_shared<AssetCatalogue>(
        std::vector<std::filesystem::path>{std::filesystem::path(APP_BINARY_DIR) / "package",
                                           std::filesystem::path(APP_SOURCE_DIR) / "content"});
    auto style = StyleSheet::Load(catalogue, "style/style.json", 1.f);
    EXPECT_EQ(style->color("primary"), Color::FromRgba8(0x4F, 0x6B, 0xED));
    EXPECT_EQ(style->textStyle("title").style, Text::FontStyleKind::Bold);
    try {
        style->color("nope");
        // Reached only if the lookup did not throw. The message must also name the key that was
        // asked for.
        ADD_FAILURE();
    } catch (const KeyNotFound& e) {
        EXPECT_NE(std::string(e.what()).find("nope"), std::string::npos);
    }
    // The fourth pair of digits is the alpha: 0x80 is 128, and 128 / 255 is about 0.5.
    EXPECT_EQ(StyleSheet::ParseColor("#11223380").a, 0x80 / 255.f);
    EXPECT_THROW(StyleSheet::ParseColor("red"), ArgumentError);
    // The right length, but G is not a hexadecimal digit.
    EXPECT_THROW(StyleSheet::ParseColor("#12345G"), ArgumentError);
    EXPECT_THROW(StyleSheet::Load(catalogue, "style/missing.json", 1.f), FileNotFound);
    // A rounded panel is 9-sliced by its radius at the density.
    auto panel = style->roundedPanel(20);
    EXPECT_EQ(panel->border().left, 20.f);
    // Pixel 0,0 lies outside the rounded corner and is nearly clear; 21,21 is just past the
    // 20-pixel corner and must be solid.
    EXPECT_LT(panel->texture()->GetPixel(0, 0).a, 0.1f);
    EXPECT_GT(panel->texture()->GetPixel(21, 21).a, 0.99f);
}

}  // namespace
}  // namespace engine
