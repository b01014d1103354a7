#include <gtest/gtest.h>

#include "KitFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/scrolls/FixedScrollRect.h"
#include "ui/scrolls/HorizontalChecker.h"
#include "ui/scrolls/InfinityScrollRect.h"
#include "ui/scrolls/LinkedScrollRect.h"
#include "ui/scrolls/ScrollRectLastElementOnScreenChecker.h"
#include "ui/scrolls/ScrollRectWithEvents.h"
#include "ui/scrolls/VerticalChecker.h"
#include "ui/scrolls/VerticalInfinityScrollRect.h"

namespace {

using namespace engine;
using kittest::KitFixture;
using ui::FixedScrollRect;
using ui::ScrollRectWithEvents;

class ScrollsTest : public KitFixture {};

TEST_F(ScrollsTest, DragEventsFollowTheScrollViewsOwnHandling) {
    auto scroll = MakeScroll<ScrollRectWithEvents>("List", nullptr, {140, 560, 800, 800}, false, true);
    auto& content = scroll->content()->gameObject();
    content.rectTransform().SetSizeDelta({800, 3000});
    std::vector<std::string> seen;
    std::vector<float> contentYAtEvent;
    scroll->OnBeginDragEvent().Subscribe([&](PointerEventData&) { seen.push_back("begin"); }).Release();
    scroll->OnDragEvent().Subscribe([&](PointerEventData&) {
        seen.push_back("drag");
        contentYAtEvent.push_back(content.rectTransform().anchoredPosition().y);
    }).Release();
    scroll->OnEndDragEvent().Subscribe([&](PointerEventData& e) {
        seen.push_back("end");
        EXPECT_EQ(e.position, Px(540, 1200));
    }).Release();
    Frame();
    Drag(Px(540, 900), Px(540, 1200), 3);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen.front(), "begin");
    EXPECT_EQ(seen.back(), "end");
    // Each drag event came after the scroll view had moved the content for it.
    EXPECT_GT(contentYAtEvent.back(), contentYAtEvent.front());
    EXPECT_FLOAT_EQ(contentYAtEvent.back(), content.rectTransform().anchoredPosition().y);
}

// A horizontal strip of five 800-wide pages in an 800-wide viewport centred at (540, 960).
class FixedScrollTest : public KitFixture {
protected:
    FixedScrollTest() {
        scroll = MakeScroll<ScrollRectWithEvents>("Strip", nullptr, {140, 760, 800, 400}, true, false);
        content = Handle<GameObject>(&scroll->content()->gameObject());
        for (int i = 0; i < 5; ++i) Item(*content, "Page" + std::to_string(i), {800.f * i, 0}, {800, 400});
        content->rectTransform().SetAnchoredPosition({-700, 0});  // anywhere: Start centres page 0
        fixed = scroll->gameObject().AddComponent<FixedScrollRect>();
        fixed->OnCurrentChildChanged().Subscribe([this](int index) { changes.push_back(index); }).Release();
        Frame();
    }

    Vec2 ContentPosition() const { return content->rectTransform().localPosition().XY(); }
    void ExpectAt(Vec2 expected) const {
        EXPECT_NEAR(ContentPosition().x, expected.x, 1e-3f);
        EXPECT_NEAR(ContentPosition().y, expected.y, 1e-3f);
    }
    void Swipe(float fromX, float toX) {
        Drag(Px(fromX, 960), Px(toX, 960), 6);
        FramesUntil([this] { return !fixed->isGliding(); });
    }

    Handle<ScrollRectWithEvents> scroll;
    Handle<GameObject> content;
    Handle<FixedScrollRect> fixed;
    std::vector<int> changes;
};

TEST_F(FixedScrollTest, ComesToRestWithAPageCentredAfterEverySwipe) {
    EXPECT_EQ(scroll->movementType(), ScrollRect::MovementType::Unrestricted);
    EXPECT_FALSE(scroll->inertia());
    EXPECT_EQ(fixed->CurrentChild(), 0);
    EXPECT_EQ(ContentPosition(), (Vec2{0, 0}));

    // A short swipe to the left leaves page 0 nearest the centre, yet pages on.
    Swipe(600, 520);
    EXPECT_EQ(fixed->CurrentChild(), 1);
    ExpectAt(fixed->GetLerpToPosition(1));  // on target once it snaps
    ExpectAt({-800, 0});

    // A long swipe that brings another page nearest goes to that page.
    Swipe(1000, 100);
    EXPECT_EQ(fixed->CurrentChild(), 2);
    // A short swipe to the right goes back one.
    Swipe(500, 580);
    EXPECT_EQ(fixed->CurrentChild(), 1);
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 1}));

    // At the last page a short swipe on stays there.
    fixed->SetChildWithoutLerp(4);
    ExpectAt({-3200, 0});
    Swipe(600, 520);
    EXPECT_EQ(fixed->CurrentChild(), 4);
    ExpectAt({-3200, 0});
}

// The wheel pages too: every step ends on a page, never between two; towards the user is on.
TEST_F(FixedScrollTest, EachWheelStepComesToRestOnTheNextOrPreviousPage) {
    auto wheel = [&](Vec2 delta) {
        PlatformEvent e;
        e.type = PlatformEventType::Wheel;
        e.position = Px(540, 960);
        e.wheel = delta;
        ui.HandleEvent(e);
    };
    struct Step {
        Vec2 delta;
        int page;
    };
    // Two quick steps on page on twice; at either end a step further stays there.
    for (const Step step : {Step{{0, -1}, 1}, Step{{0, -1}, 2}, Step{{0, 1}, 1}, Step{{0, 1}, 0}, Step{{0, 1}, 0},
                            Step{{1, 0}, 1}}) {
        wheel(step.delta);
        FramesUntil([this] { return !fixed->isGliding(); });
        EXPECT_EQ(fixed->CurrentChild(), step.page);
        ExpectAt(fixed->GetLerpToPosition(step.page));
    }
    wheel({0, -1});
    wheel({0, -1});
    FramesUntil([this] { return !fixed->isGliding(); });
    EXPECT_EQ(fixed->CurrentChild(), 3);
    ExpectAt({-2400, 0});
}

TEST_F(FixedScrollTest, TheGlideCoversItsShareOfTheDistancePerFrameAndSnaps) {
    fixed->SetChildWithLerp(1);
    EXPECT_TRUE(fixed->isGliding());
    Frame();  // t = min(10 × 1/60, 1): a sixth of the way
    EXPECT_NEAR(ContentPosition().x, -800.f / 6.f, 0.01f);
    const int frames = FramesUntil([this] { return !fixed->isGliding(); });
    EXPECT_GT(frames, 10);
    ExpectAt({-800, 0});
    // With the clock stopped nothing moves.
    loop.SetTimeScale(0.0);
    fixed->SetChildWithLerp(0);
    Frame(5);
    ExpectAt({-800, 0});
    loop.SetTimeScale(1.0);
}

TEST_F(FixedScrollTest, RemovedPagesMoveTheCurrentPageBackTwoFramesLater) {
    fixed->SetChildWithoutLerp(4);
    changes.clear();
    scene.Destroy(*content->GetChild(4));
    scene.Destroy(*content->GetChild(3));
    Frame();  // destroyed at the end of this frame; the list change is seen then
    EXPECT_EQ(fixed->CurrentChild(), 4);
    Frame(2);
    EXPECT_EQ(fixed->CurrentChild(), 2);
    EXPECT_EQ(changes, (std::vector<int>{2}));
    FramesUntil([this] { return !fixed->isGliding(); });
    ExpectAt({-1600, 0});
}

// On a viewport wider than a page (a tablet), pages kept in view: the first and the last rest at the
// viewport's edges, the ones between centred; pages that do not fill the viewport rest centred as a
// group. Without the setting the first page rests centred with a blank band at its left.
TEST_F(ScrollsTest, AFixedScrollKeepsItsPagesInViewOnAWideViewport) {
    struct Case {
        int pages;
        bool keep;
        int page;
        float left, right;  // where the pages' extent lies in the viewport's space, -540 to 540
    };
    // Pages 400 wide in a 1080-wide viewport.
    const Case cases[] = {
        {5, true, 0, -540.f, 1460.f},  {5, true, 2, -1000.f, 1000.f}, {5, true, 4, -1460.f, 540.f},
        {2, true, 0, -400.f, 400.f},   {2, true, 1, -400.f, 400.f},   {5, false, 0, -200.f, 1800.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pages) + " pages, page " + std::to_string(c.page));
        auto strip = MakeScroll<ScrollRectWithEvents>("Wide", nullptr, {0, 760, 1080, 400}, true, false);
        GameObject& content = strip->content()->gameObject();
        for (int i = 0; i < c.pages; ++i) Item(content, "Page" + std::to_string(i), {400.f * i, 0}, {400, 400});
        auto fixed = strip->gameObject().AddComponent<FixedScrollRect>();
        fixed->keepChildrenInView = c.keep;
        Frame();
        fixed->SetChildWithoutLerp(c.page);
        const float x = content.rectTransform().localPosition().x;
        EXPECT_NEAR(x - 200.f, c.left, 1e-3f);
        EXPECT_NEAR(x + 400.f * (c.pages - 1) + 200.f, c.right, 1e-3f);
        scene.Destroy(strip->gameObject());
        Frame();
    }
}

TEST_F(ScrollsTest, FixedScrollWarnsWhenTheViewportIsNotCentred) {
    LogCapture log;
    auto view = Panel("Strip", nullptr, {0, 0, 800, 400});  // pivot at the corner
    view->gameObject().AddComponent<ScrollRectWithEvents>();
    view->gameObject().AddComponent<FixedScrollRect>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Content не будет установлен в центр scroll'a."));
    // No content and no children: the drag handlers and the first frame do nothing.
    Frame(2);
}

// A vertical list inside a horizontal page, and the page's content.
class LinkedScrollTest : public KitFixture {
protected:
    LinkedScrollTest() {
        outer = MakeScroll<ScrollRect>("Pages", nullptr, {40, 460, 1000, 1000}, true, false);
        outer->SetMovementType(ScrollRect::MovementType::Unrestricted);
        outer->SetInertia(false);
        auto& pages = outer->content()->gameObject();
        inner = MakeScroll<ui::LinkedScrollRect>("List", &pages, {100, 100, 800, 800}, false, true);
        inner->SetMovementType(ScrollRect::MovementType::Unrestricted);
        inner->SetInertia(false);
        inner->content()->SetSizeDelta({800, 3000});
        Frame();
    }
    Vec2 Outer() const { return outer->content()->anchoredPosition(); }
    Vec2 Inner() const { return inner->content()->anchoredPosition(); }

    Handle<ScrollRect> outer;
    Handle<ui::LinkedScrollRect> inner;
};

TEST_F(LinkedScrollTest, TheFirstDirectionDecidesWhichViewScrolls) {
    EXPECT_EQ(inner->linkedScrollRect(), outer);
    // Sideways first: the page moves, the list does not, even when the finger later goes up.
    Pointer(PlatformEventType::PointerDown, Px(540, 900));
    for (Vec2 p : {Px(520, 900), Px(500, 905), Px(480, 1000), Px(460, 1200)}) {
        Pointer(PlatformEventType::PointerMove, p);
        Frame();
    }
    EXPECT_EQ(inner->nowDragging(), ui::NowScrollRectDragging::Linked);
    Pointer(PlatformEventType::PointerUp, Px(460, 1200));
    EXPECT_EQ(inner->nowDragging(), ui::NowScrollRectDragging::Undetected);
    EXPECT_LT(Outer().x, -50.f);
    EXPECT_EQ(Inner(), (Vec2{0, 0}));

    // Upwards first: the list moves, the page stays.
    const Vec2 page = Outer();
    Pointer(PlatformEventType::PointerDown, Px(540, 900));
    for (Vec2 p : {Px(540, 920), Px(545, 940), Px(600, 1100), Px(700, 1300)}) {
        Pointer(PlatformEventType::PointerMove, p);
        Frame();
    }
    EXPECT_EQ(inner->nowDragging(), ui::NowScrollRectDragging::This);
    Pointer(PlatformEventType::PointerUp, Px(700, 1300));
    EXPECT_EQ(Outer(), page);
    EXPECT_GT(Inner().y, 100.f);
    EXPECT_EQ(Inner().x, 0.f);
}

TEST_F(ScrollsTest, ALinkedScrollAloneIsAPlainScrollViewWithItsMovementType) {
    auto scroll = MakeScroll<ui::LinkedScrollRect>("List", nullptr, {140, 560, 800, 800}, false, true);
    scroll->content()->SetSizeDelta({800, 2000});
    scroll->content()->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    scroll->content()->SetPivot({0.5f, 1.f});  // its top on the view's top
    scroll->SetInertia(false);
    Frame();
    EXPECT_FALSE(scroll->linkedScrollRect());
    // Elastic: pulled past the top it stretches, then springs back to the edge.
    Drag(Px(540, 1000), Px(540, 700), 4);
    EXPECT_LT(scroll->content()->anchoredPosition().y, 0.f);
    EXPECT_GT(scroll->content()->anchoredPosition().y, -600.f);  // less than the finger moved
    Frame(120);
    EXPECT_NEAR(scroll->content()->anchoredPosition().y, 0.f, 0.5f);
    // Clamped: it stops at the edge.
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag(Px(540, 1000), Px(540, 700), 4);
    EXPECT_NEAR(scroll->content()->anchoredPosition().y, 0.f, 0.01f);
    Drag(Px(540, 700), Px(540, 1100), 4);
    // It follows the finger from where the drag began (after the first 100-unit step).
    EXPECT_NEAR(scroll->content()->anchoredPosition().y, 300.f, 0.5f);
}

TEST_F(ScrollsTest, AnEndlessVerticalListRecyclesOneChildPerScrollStep) {
    auto scroll = MakeScroll<ScrollRectWithEvents>("Endless", nullptr, {140, 560, 800, 600}, false, true);
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    scroll->SetInertia(false);
    auto& content = scroll->content()->gameObject();
    auto& rt = content.rectTransform();
    rt.SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    auto group = content.AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(10.5f);
    group->SetChildForceExpandHeight(false);
    group->SetChildControlHeight(false);
    for (int i = 0; i < 6; ++i) Item(content, "Row" + std::to_string(i), {0, 0}, {800, 200});
    rt.SetSizeDelta({800, 6 * 200 + 5 * 10.5f});
    auto infinity = scroll->gameObject().AddComponent<ui::InfinityScrollRect>();
    ASSERT_NE(dynamic_cast<ui::VerticalInfinityScrollRect*>(infinity->strategy()), nullptr);
    EXPECT_EQ(rt.pivot(), (Vec2{0.5f, 1.f}));
    Frame(2);

    // Scrolling down until the bottom comes into view moves rows from the front to the end, one per
    // scroll step, each adding the whole part of 10.5 + 200 to the top padding.
    Drag(Px(540, 300), Px(540, 1500), 12);
    Frame();
    const int moved = static_cast<int>(group->padding().top) / 210;
    EXPECT_GE(moved, 1);
    EXPECT_EQ(group->padding().top, 210.f * moved);
    EXPECT_EQ(content.GetChild(0)->name(), "Row" + std::to_string(moved));
    EXPECT_EQ(content.GetChild(5)->name(), "Row" + std::to_string(moved - 1));
    const auto view = scroll->rectTransform().GetWorldCorners();
    EXPECT_LE(content.GetChild(5)->rectTransform().GetWorldCorners()[0].y, view[0].y);  // no gap below
    // Scrolling back up past the top brings rows from the end to the front and takes padding back.
    Drag(Px(540, 1500), Px(540, 100), 14);
    Frame();
    EXPECT_LT(group->padding().top, 210.f * moved);
    EXPECT_GE(content.GetChild(0)->rectTransform().GetWorldCorners()[1].y, view[1].y);  // no gap above
}

TEST_F(ScrollsTest, AnEndlessScrollTakesItsItemsOnTheFirstFrame) {
    auto scroll = MakeScroll<ScrollRect>("Row", nullptr, {140, 560, 800, 300}, true, false);
    auto& content = scroll->content()->gameObject();
    content.AddComponent<HorizontalLayoutGroup>();
    Item(content, "A", {0, 0}, {200, 200});
    auto loose = Panel("Loose", nullptr, {500, 1500, 100, 100});
    const auto corners = loose->rectTransform().GetWorldCorners();
    auto infinity = scroll->gameObject().AddComponent<ui::InfinityScrollRect>();
    infinity->InititalizeOnStart = true;
    infinity->SetChildsPivot({0.f, 1.f});
    Frame();
    EXPECT_EQ(content.GetChild(0)->rectTransform().pivot(), (Vec2{0.f, 1.f}));
    EXPECT_EQ(content.rectTransform().pivot(), (Vec2{0.f, 0.5f}));
    // A new item takes the pivot, then moves under the content with its pivot where it was (until
    // layout runs).
    infinity->AddItems({Handle<RectTransform>(&loose->rectTransform())});
    EXPECT_EQ(loose->gameObject().parent(), &content);
    EXPECT_EQ(loose->rectTransform().pivot(), (Vec2{0.f, 1.f}));
    EXPECT_NEAR(loose->rectTransform().WorldPosition().x, corners[0].x, 0.01f);
    EXPECT_NEAR(loose->rectTransform().WorldPosition().y, corners[0].y, 0.01f);
}

TEST_F(ScrollsTest, TheLastElementCheckerTellsWhenTheEndIsInView) {
    auto scroll = MakeScroll<ScrollRect>("Feed", nullptr, {140, 560, 800, 800}, false, true);
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    auto checker = scroll->gameObject().AddComponent<ui::ScrollRectLastElementOnScreenChecker>();
    int raised = 0;
    checker->LastElementOnScreenCallback().Subscribe([&] { ++raised; }).Release();
    Frame(3);
    EXPECT_EQ(raised, 3);  // empty content: every frame
    ASSERT_NE(dynamic_cast<const ui::VerticalChecker*>(checker->checker()), nullptr);

    auto& content = scroll->content()->gameObject();
    Item(content, "Top", {0, 200}, {800, 200});
    auto last = Item(content, "Last", {0, -1200}, {800, 200});  // below the view
    raised = 0;
    Frame(2);
    EXPECT_EQ(raised, 0);
    last->rectTransform().SetAnchoredPosition({0, -300});  // its top edge is above the view's bottom
    Frame(2);
    EXPECT_EQ(raised, 2);
}

TEST(CheckerTest, EdgesDecideInBothDirections) {
    using Corners = std::array<Vec2, 4>;
    auto box = [](float x, float y, float w, float h) {
        return Corners{Vec2{x, y}, Vec2{x, y + h}, Vec2{x + w, y + h}, Vec2{x + w, y}};
    };
    const Corners view = box(0, 0, 100, 100);
    ui::VerticalChecker vertical{Handle<ScrollRect>()};
    ui::HorizontalChecker horizontal{Handle<ScrollRect>()};
    EXPECT_TRUE(vertical.NeedAddLast(view, box(0, -50, 100, 60)));   // top edge at 10, above the bottom
    EXPECT_FALSE(vertical.NeedAddLast(view, box(0, -80, 100, 60)));  // entirely below
    EXPECT_TRUE(horizontal.NeedAddLast(view, box(90, 0, 50, 100)));  // left edge inside
    EXPECT_FALSE(horizontal.NeedAddLast(view, box(120, 0, 50, 100)));
}

}  // namespace
