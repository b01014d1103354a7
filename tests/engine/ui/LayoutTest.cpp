/*
 * Builds small trees of boxes under the fixture's root canvas, runs frames and reads the resulting
 * rectangles back. Sizes are set in reference units (1080 × 1920) while world corners are in
 * pixels of the 540 × 960 picture, so many checks multiply corners by 2. Group and content-fitter
 * results are read after Frame(), which is when the interface does its pending layout. Screen
 * holds its insets, density and font scale statically, so they outlive a fixture; the tests that
 * change insets or font scale put them back.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/Screen.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

using testing::UiFixture;

// Compares field by field with an absolute tolerance, because scaled sizes such as 880 / 1920 of a
// unit do not come back exact. A failure is reported at the line in here, so look at which test
// was running to find the caller.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

// Adds nothing to the fixture but gives the suite its own name. Each test gets a newly built
// scene, loop and canvas.
class LayoutTest : public UiFixture {};

TEST_F(LayoutTest, CanvasScalerMatchesWidthOrHeight) {
    CanvasScaler scaler;
    // Both sides agree here, 540 / 1080 = 960 / 1920 = 0.5, so the width/height match has no
    // influence yet.
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({540, 960}), 0.5f);
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({1080, 960}), 1.f);  // width matched
    scaler.SetMatchWidthOrHeight(1.f);
    // Match 1 uses the height alone: 960 / 1920 = 0.5, although the width ratio is 1.
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({1080, 960}), 0.5f);
    scaler.SetMatchWidthOrHeight(0.5f);
    // Halfway, the two ratios are blended as a geometric mean: sqrt(1 × 0.5) ≈ 0.707. A plain
    // average would give 0.75 and fail.
    EXPECT_NEAR(scaler.ComputeScaleFactor({1080, 960}), std::sqrt(0.5f), 1e-5f);
    // The root canvas spans the reference width at half scale.
    const Rect r = canvas->rectTransform().rect();
    EXPECT_NEAR(r.width, 1080.f, 0.01f);
    EXPECT_NEAR(r.height, 1920.f, 0.01f);
    const auto corners = canvas->rectTransform().GetWorldCorners();
    // Corner 2 is the top right. Corner 0 is the bottom left and corner 1 the top left, an order
    // the later tests rely on.
    EXPECT_EQ(corners[2], Vec2(540.f, 960.f));
}

// The reference fits inside the safe area, and the fitter keeps its object on it as the insets change.
TEST_F(LayoutTest, TheScalerAndTheFitterFollowTheSafeArea) {
    auto scaler = canvas->GetComponent<CanvasScaler>();
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    scaler->SetFitSafeArea(true);
    // The zone starts at 10 × 10, so a match with the full safe area can come only from the
    // fitter.
    auto zone = Box("Zone", nullptr, {0, 0, 10, 10});
    zone->AddComponent<SafeAreaFitter>();
    // Insets are given as left, bottom, right, top. Expand takes the smaller ratio: 540 / 1080 =
    // 0.5 against 880 / 1920 ≈ 0.458. The bottom inset also lifts the zone to y = 60.
    Screen::SetSafeAreaInsets({0.f, 60.f, 0.f, 20.f});  // 540 × 880 left: the height decides
    Frame();
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 880.f / 1920.f);
    ExpectRect(zone->rectTransform().WorldRect(), {0, 60, 540, 880});
    Screen::SetSafeAreaInsets({});
    Frame();
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 0.5f);
    ExpectRect(zone->rectTransform().WorldRect(), {0, 0, 540, 960});

    // A tablet is 600 dp or more on its smaller side.
    Screen::SetDpi(160.f * 0.9f);
    EXPECT_TRUE(Screen::isTablet());  // 600 × 1067 dp
    // At 160 dpi one dp is one pixel, so the smaller side is 540 dp and falls short of 600.
    Screen::SetDpi(160.f);
    EXPECT_FALSE(Screen::isTablet());
    // Large text: every label lays out larger, up to 1.3 times, whatever the system asks for.
    auto label = Box("Label", nullptr, {0, 0, 2000, 400})->AddComponent<Text>();
    label->SetFontSize(40);
    label->SetText("Large text");
    const Vec2 normal = label->GetPreferredValues(label->text(), 0.f);
    Screen::SetFontScale(2.f);
    EXPECT_FLOAT_EQ(Screen::fontScale(), 1.3f);
    const Vec2 large = label->GetPreferredValues(label->text(), 0.f);
    EXPECT_NEAR(large.x / normal.x, 1.3f, 0.08f);
    EXPECT_NEAR(large.y / normal.y, 1.3f, 0.08f);
    // The font scale is static; left at 1.3 it would enlarge the text measured by later tests.
    Screen::SetFontScale(1.f);
}

TEST_F(LayoutTest, VerticalGroupStacksChildrenWithPaddingSpacingAndExpansion) {
    auto column = Box("Column", nullptr, {0, 0, 400, 1000});
    auto group = column->AddComponent<VerticalLayoutGroup>();
    // Padding is given as left, right, top, bottom, unlike the order of the safe area insets:
    // widths lose 10 + 20, the first child starts 30 below the top.
    group->SetPadding({10, 20, 30, 40});
    group->SetSpacing(5);
    // Without forced expansion the children keep their preferred heights and the spare height
    // stays empty, until one of them is made flexible below.
    group->SetChildForceExpandHeight(false);
    std::vector<Handle<LayoutElement>> items;
    for (int i = 0; i < 3; ++i) {
        auto item = Box("Item" + std::to_string(i), column.Get(), {0, 0, 10, 10});
        auto element = item->AddComponent<LayoutElement>();
        element->SetPreferredHeight(100.f + 50.f * i);
        items.push_back(element);
    }
    Frame();
    // Children run down from the top padding; widths fill the padded column.
    const float top = 1000.f - 30.f;
    // Tops in column units: 970 for the first item, 970 - 100 - 5 = 865 for the second, 865 - 150
    // - 5 = 710 for the third. The column sits at the canvas origin, so doubled world corners are
    // column coordinates.
    float y = top;
    for (int i = 0; i < 3; ++i) {
        const auto& rt = items[i]->rectTransform();
        const float h = 100.f + 50.f * i;
        const auto c = rt.GetWorldCorners();
        EXPECT_NEAR(c[1].y * 2.f, y, 0.01f) << i;  // world is half scale
        EXPECT_NEAR((c[2].x - c[1].x) * 2.f, 400.f - 30.f, 0.01f);
        EXPECT_NEAR(c[1].x * 2.f, 10.f, 0.01f);
        y -= h + 5.f;
    }
    // The group's own preferred height includes padding and the two gaps: 530 in total.
    EXPECT_NEAR(group->preferredHeight(), 30 + 100 + 150 + 200 + 2 * 5 + 40, 0.01f);

    // A flexible child takes the rest of the height.
    items[1]->SetFlexibleHeight(1.f);
    Frame();
    // The spare height is 1000 - 70 - 460 = 470. It is added to the flexible child's preferred
    // 150, giving 620, rather than replacing it.
    const float rest = 1000.f - 70.f - (100 + 150 + 200 + 10);
    EXPECT_NEAR(items[1]->rectTransform().rect().height, 150.f + rest, 0.01f);
}

TEST_F(LayoutTest, HorizontalGroupAlignsFixedSizeChildren) {
    auto row = Box("Row", nullptr, {0, 0, 600, 200});
    auto group = row->AddComponent<HorizontalLayoutGroup>();
    // With size control off the group places the children but leaves their own sizes of 100 × 50
    // and 150 × 80 alone.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetChildAlignment(TextAnchor::MiddleRight);
    group->SetSpacing(10);
    auto a = Box("A", row.Get(), {0, 0, 100, 50});
    auto b = Box("B", row.Get(), {0, 0, 150, 80});
    Frame();
    // Right-aligned: b ends at 600, a ends 10 before b starts; both centred vertically.
    const auto bc = b->rectTransform().GetWorldCorners();
    const auto ac = a->rectTransform().GetWorldCorners();
    EXPECT_NEAR(bc[2].x * 2, 600.f, 0.01f);
    EXPECT_NEAR(ac[2].x * 2, 600.f - 150.f - 10.f, 0.01f);
    EXPECT_NEAR(ac[0].y * 2, (200.f - 50.f) / 2, 0.01f);
    EXPECT_NEAR(bc[0].y * 2, (200.f - 80.f) / 2, 0.01f);
}

TEST_F(LayoutTest, ContentSizeFitterFollowsTextAndChildren) {
    // The height passes up a chain: the text's preferred height feeds the vertical group, whose
    // preferred height the fitter applies to this object. The initial height of 10 must therefore
    // be replaced.
    auto content = Box("Content", nullptr, {0, 0, 500, 10});
    content->AddComponent<VerticalLayoutGroup>();
    auto fitter = content->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto label = Box("Label", content.Get(), {0, 0, 10, 10})->AddComponent<Text>();
    label->SetFontSize(40);
    label->SetText("One line");
    Frame();
    const float oneLine = content->rectTransform().rect().height;
    EXPECT_GT(oneLine, 40.f);
    label->SetText("Many words that will certainly need more than one line in five hundred units");
    Frame();
    // A second line need not add exactly the height of the first, so 1.8 times is enough to prove
    // wrapping.
    EXPECT_GT(content->rectTransform().rect().height, oneLine * 1.8f);
    // The label is the group's single child at this point, so the content is as tall as the text
    // wrapped at the column's width of 500.
    EXPECT_NEAR(content->rectTransform().rect().height, label->GetPreferredHeight(500.f), 0.5f);
    // Adding a child grows the content again.
    auto extra = Box("Extra", content.Get(), {0, 0, 10, 10})->AddComponent<LayoutElement>();
    extra->SetPreferredHeight(300.f);
    // Read before Frame(), while the content still has its old height; the new child counts from
    // the next layout on.
    const float before = content->rectTransform().rect().height;
    Frame();
    EXPECT_NEAR(content->rectTransform().rect().height, before + 300.f, 0.5f);
    // Deactivating it shrinks it back.
    extra->gameObject().SetActive(false);
    Frame();
    EXPECT_NEAR(content->rectTransform().rect().height, before, 0.5f);
}

TEST_F(LayoutTest, AspectRatioFitterModes) {
    auto parent = Box("Parent", nullptr, {0, 0, 800, 400});
    // Created directly rather than through Box, which would put the pivot in the corner; the
    // rectangle expected below is centred on the pivot.
    auto child = scene.CreateGameObject("Child", parent.Get());
    auto fitter = child->AddComponent<AspectRatioFitter>();
    fitter->SetAspectRatio(2.f);
    child->rectTransform().SetSizeDelta({300, 10});
    fitter->SetAspectMode(AspectRatioFitter::AspectMode::WidthControlsHeight);
    // Width 300 at ratio 2 gives height 150. The sizes are read straight after the setter, with no
    // frame in between.
    ExpectRect(child->rectTransform().rect(), {-150, -75, 300, 150});
    fitter->SetAspectMode(AspectRatioFitter::AspectMode::HeightControlsWidth);
    EXPECT_NEAR(child->rectTransform().rect().width, 300.f, 0.01f);
    fitter->SetAspectRatio(1.f);
    // At ratio 1 in an 800 × 400 parent, fitting takes the shorter side and gives 400 × 400;
    // enveloping takes the longer one and gives 800 × 800.
    fitter->SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
    EXPECT_NEAR(child->rectTransform().rect().width, 400.f, 0.01f);
    EXPECT_NEAR(child->rectTransform().rect().height, 400.f, 0.01f);
    fitter->SetAspectMode(AspectRatioFitter::AspectMode::EnvelopeParent);
    EXPECT_NEAR(child->rectTransform().rect().width, 800.f, 0.01f);
    EXPECT_NEAR(child->rectTransform().rect().height, 800.f, 0.01f);
    // A parent resize is followed.
    parent->rectTransform().SetSizeDelta({1000, 400});
    // Unlike a change on the fitter itself, the parent's new size is checked after a frame.
    Frame();
    EXPECT_NEAR(child->rectTransform().rect().width, 1000.f, 0.01f);
}

TEST_F(LayoutTest, SizeChangesAreNotifiedAndQuietFramesDoNoLayout) {
    struct Watcher : ComponentT<Watcher> {
        int* count = nullptr;
        void OnRectTransformDimensionsChange() override { ++*count; }
    };
    int count = 0;
    auto box = Box("Watched", nullptr, {0, 0, 100, 100});
    box->AddComponent<Watcher>()->count = &count;
    // Puts a layout group in the scene, so that zero rebuilds later means settled layout and not
    // an absence of layout.
    auto column = Box("Column", nullptr, {0, 0, 100, 100});
    column->AddComponent<VerticalLayoutGroup>();
    Box("Item", column.Get(), {0, 0, 10, 10});
    Frame();
    // Drops whatever the first frame reported, so the count covers the resize alone.
    count = 0;
    box->rectTransform().SetSizeDelta({200, 100});
    Frame();
    EXPECT_EQ(count, 1);
    box->rectTransform().SetAnchoredPosition({50, 0});  // moving is not resizing
    Frame(3);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(ui.lastFrame().layoutRebuilds, 0);
    EXPECT_FALSE(LayoutRebuilder::HasDirty(scene));
}

// Cards coming into a list, leaving it and moving among their siblings: each object is told of its
// own size change once, in the frame it changed, wherever it now stands; a new object is not.
TEST_F(LayoutTest, SizeChangesAreNotifiedAcrossObjectsComingGoingAndMoving) {
    struct Watcher : ComponentT<Watcher> {
        int count = 0;
        void OnRectTransformDimensionsChange() override { ++count; }
    };
    auto list = Box("List", nullptr, {0, 0, 100, 500});
    std::vector<Handle<GameObject>> cards;
    std::vector<Handle<Watcher>> watchers;
    for (int i = 0; i < 6; ++i) {
        cards.push_back(Box("Card" + std::to_string(i), list.Get(), {0, 0, 100, 50}));
        // A child in each card makes coming, going and moving shift whole subtrees, not single
        // objects.
        Box("Inner", cards.back().Get(), {0, 0, 10, 10});
        watchers.push_back(cards.back()->AddComponent<Watcher>());
    }
    Frame();
    // Reads and clears the counters in one go, so each call covers the time since the previous
    // one. Results follow the order of creation, not the sibling order.
    auto counts = [&] {
        std::vector<int> out;
        for (auto& w : watchers) out.push_back(std::exchange(w->count, 0));
        return out;
    };
    counts();
    // One leaves, one comes before the others, one moves from last to first, and three change size.
    cards[1]->SetActive(false);
    auto fresh = Box("Fresh", list.Get(), {0, 0, 100, 70});
    fresh->SetSiblingIndex(0);
    auto freshWatcher = fresh->AddComponent<Watcher>();
    cards[5]->SetSiblingIndex(0);
    cards[5]->rectTransform().SetSizeDelta({100, 60});
    cards[0]->rectTransform().SetSizeDelta({100, 61});
    cards[3]->rectTransform().SetSizeDelta({100, 62});
    Frame();
    // Cards 0, 3 and 5 were resized, and card 5 is told although it also moved to the front. Card
    // 1 only left and the others only shifted place.
    EXPECT_EQ(counts(), (std::vector<int>{1, 0, 0, 1, 0, 1}));
    EXPECT_EQ(freshWatcher->count, 0);
    // Back in the list with a new size: new to the walk, as it was out of the last one.
    cards[1]->rectTransform().SetSizeDelta({100, 63});
    cards[1]->SetActive(true);
    cards[2]->SetSiblingIndex(6);
    cards[4]->rectTransform().SetSizeDelta({100, 64});
    Frame();
    // Card 1 was resized while inactive and counts as new, so it gets nothing. Card 2 only moved;
    // card 4 was resized and is told once.
    EXPECT_EQ(counts(), (std::vector<int>{0, 0, 0, 0, 1, 0}));
    // By now the fresh object has been through earlier frames, so its size change is reported like
    // any other.
    fresh->rectTransform().SetSizeDelta({100, 71});
    Frame();
    EXPECT_EQ(freshWatcher->count, 1);
    EXPECT_EQ(counts(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
}

TEST_F(LayoutTest, SafeAreaInsetsShrinkTheSafeArea) {
    Screen::SetSafeAreaInsets({10, 20, 30, 40});
    // Taken as a copy, so the insets can be cleared before the checks. The expected size is 540 -
    // 10 - 30 = 500 by 960 - 20 - 40 = 900.
    const Rect safe = Screen::safeArea();
    Screen::SetSafeAreaInsets({});
    ExpectRect(safe, {10, 20, 540 - 40, 960 - 60});
    ExpectRect(Screen::safeArea(), {0, 0, 540, 960});
}

}  // namespace
}  // namespace engine
