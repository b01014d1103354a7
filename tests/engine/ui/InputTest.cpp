/*
 * Tests how pointer, wheel and back-key events reach UI objects: which object a position hits, and
 * how buttons, toggles, sliders, scroll views and custom drag handlers respond. Events pass
 * through the event system to the hit object or to a handler above it, and the tests read the
 * resulting state or record callbacks. Positions are written in canvas units and turned by Px into
 * window pixels, two units to a pixel. Scrolling tests share a list of twenty rows, and run frames
 * where layout, inertia or spring-back has to advance.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Input.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

using testing::UiFixture;

class InputTest : public UiFixture {};

TEST_F(InputTest, RaycastFindsTheTopMostTargetThatCanBeHit) {
    auto back = Panel("Back", nullptr, {0, 0, 1080, 1920});
    auto middle = Panel("Middle", nullptr, {100, 100, 400, 400});
    auto top = Panel("Top", nullptr, {200, 200, 400, 400});
    auto& events = ui.eventSystem();
    // Middle covers 100 to 500 on both axes and Top 200 to 600, so 300 lies in both and the later
    // sibling wins, while 150 lies in Middle but not in Top.
    EXPECT_EQ(events.RaycastAt(Px(300, 300)), &top->gameObject());
    EXPECT_EQ(events.RaycastAt(Px(150, 150)), &middle->gameObject());
    EXPECT_EQ(events.RaycastAt(Px(900, 1500)), &back->gameObject());

    top->SetRaycastTarget(false);
    EXPECT_EQ(events.RaycastAt(Px(300, 300)), &middle->gameObject());
    top->SetRaycastTarget(true);
    // A canvas group that does not block raycasts lets the pointer through its whole subtree.
    auto group = top->gameObject().AddComponent<CanvasGroup>();
    // The image is a raycast target again by now, so only the group can be what lets the pointer
    // through.
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(events.RaycastAt(Px(300, 300)), &middle->gameObject());
    group->SetBlocksRaycasts(true);
    // Invisible (alpha 0) images still swallow touches; inactive ones do not.
    top->SetColor(Color::Clear());
    EXPECT_EQ(events.RaycastAt(Px(300, 300)), &top->gameObject());
    top->gameObject().SetActive(false);
    EXPECT_EQ(events.RaycastAt(Px(300, 300)), &middle->gameObject());
}

TEST_F(InputTest, MasksClipWhatThePointerCanHit) {
    auto viewport = Panel("Viewport", nullptr, {0, 0, 500, 500});
    viewport->gameObject().AddComponent<RectMask2D>();
    // Reaches from 300 to 900, but the mask ends at 500. The point at 700 is inside this panel's
    // own rectangle and must still hit nothing.
    auto inside = Panel("Overflow", &viewport->gameObject(), {300, 300, 600, 600});
    EXPECT_EQ(ui.eventSystem().RaycastAt(Px(400, 400)), &inside->gameObject());
    EXPECT_EQ(ui.eventSystem().RaycastAt(Px(700, 700)), nullptr);
}

TEST_F(InputTest, ButtonClicksOnPressAndReleaseAndHonoursInteractable) {
    auto image = Panel("Button", nullptr, {100, 100, 300, 120});
    auto button = image->gameObject().AddComponent<Button>();
    int clicks = 0;
    // Held in a variable so that it can be disconnected at the end of the test, where one more tap
    // must leave the count at 1.
    engine::Connection clicking = button->onClick().Subscribe([&] { ++clicks; });
    int logged = 0;
    // Released, so the subscription outlives the temporary connection. It listens to the event
    // system as a whole and therefore filters by object name.
    ui.eventSystem().OnClick().Subscribe([&](GameObject& o) { logged += o.name() == "Button"; }).Release();
    Tap(Px(200, 150));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(logged, 1);
    // Pressed on the button, released elsewhere: no click.
    Pointer(PlatformEventType::PointerDown, Px(200, 150));
    Pointer(PlatformEventType::PointerUp, Px(900, 1500));
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    Tap(Px(200, 150));
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    // A canvas group above that is not interactable disables it too.
    auto group = canvas->AddComponent<CanvasGroup>();
    // Set on the canvas, two levels away from the button's own flag, which is true again; a click
    // needs both to allow it.
    group->SetInteractable(false);
    Tap(Px(200, 150));
    EXPECT_EQ(clicks, 1);
    group->SetInteractable(true);
    clicking.Disconnect();
    Tap(Px(200, 150));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->Is<Button>());
    EXPECT_FALSE(button->Is<Toggle>());
}

TEST_F(InputTest, PressedAndHoverTintTheTargetGraphic) {
    auto image = Panel("Button", nullptr, {100, 100, 300, 120});
    auto button = image->gameObject().AddComponent<Button>();
    Frame();
    Pointer(PlatformEventType::PointerMove, Px(200, 150), -1);
    // Tints are compared with no frame in between, so each change must apply at once and not fade
    // in.
    EXPECT_EQ(image->tint(), button->colors().highlightedColor);
    Pointer(PlatformEventType::PointerDown, Px(200, 150), -1);
    EXPECT_EQ(image->tint(), button->colors().pressedColor);
    Pointer(PlatformEventType::PointerUp, Px(200, 150), -1);
    // Back to highlighted and not to normal, because the pointer is still over the button after
    // the release. Only moving away clears the hover.
    EXPECT_EQ(image->tint(), button->colors().highlightedColor);
    Pointer(PlatformEventType::PointerMove, Px(900, 1500), -1);
    EXPECT_EQ(image->tint(), button->colors().normalColor);
}

TEST_F(InputTest, ToggleFlipsAndCanBeSetQuietly) {
    auto image = Panel("Toggle", nullptr, {100, 100, 100, 100});
    auto check = Panel("Check", &image->gameObject(), {10, 10, 80, 80});
    auto toggle = image->gameObject().AddComponent<Toggle>();
    toggle->SetGraphic(Handle<Graphic>(check.Get()));
    std::vector<bool> changes;
    engine::Connection changing = toggle->onValueChanged().Subscribe([&](bool on) { changes.push_back(on); });
    // The toggle starts off, and handing it the graphic is enough to hide the check mark before
    // anything is tapped.
    EXPECT_FALSE(check->gameObject().activeSelf());
    Tap(Px(150, 150));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->gameObject().activeSelf());
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check->gameObject().activeSelf());
    toggle->SetIsOn(true);
    // The first entry comes from the tap and the second from SetIsOn; the quiet change to false
    // between them updated the check mark but added nothing.
    EXPECT_EQ(changes, (std::vector<bool>{true, true}));
    changing.Disconnect();
    Tap(Px(150, 150));
    EXPECT_EQ(changes.size(), 2u);
    // The toggle was on, so the tap still flips it although nobody is listening any more.
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(InputTest, SliderFollowsThePointer) {
    auto track = Panel("Slider", nullptr, {100, 100, 800, 40});
    auto fillArea = Box("Fill Area", &track->gameObject(), {0, 0, 800, 40});
    auto fill = Panel("Fill", fillArea.Get(), {0, 0, 0, 40});
    auto slider = track->gameObject().AddComponent<Slider>();
    slider->SetFillRect(Handle<RectTransform>(&fill->rectTransform()));
    float last = -1;
    const engine::Connection sliding = slider->onValueChanged().Subscribe([&](float v) { last = v; });
    // The track starts at 100 and is 800 wide, so a tap 200 units in gives 200 / 800 = 0.25.
    Tap(Px(100 + 200, 120));
    EXPECT_NEAR(slider->value(), 0.25f, 0.01f);
    EXPECT_NEAR(last, 0.25f, 0.01f);
    // Ends at 1000, beyond the track's right end at 900, so the value has to be clamped to 1.
    Drag(Px(300, 120), Px(1000, 120));
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
    // The fill is resized through its anchor, whose x follows the value.
    EXPECT_NEAR(fill->rectTransform().anchorMax().x, 1.f, 1e-5f);
}

// A scroll view of 20 rows of 200 units, viewport 600 units high, each row a button.
class ScrollTest : public InputTest {
protected:
    // The content is anchored and pivoted at the view's top edge, so an anchored y of 0 shows the
    // first row and larger values move the content up. Its height is 20 * 200 = 4000 against a
    // view of 600, which leaves 3400 units to scroll. The closing frame lets the layout group
    // place the rows before a test taps one.
    void SetUp() override {
        auto view = Panel("Scroll", nullptr, {0, 0, 1080, 600});
        view->gameObject().AddComponent<RectMask2D>();
        scroll = view->gameObject().AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        content = scene.CreateGameObject("Content", &view->gameObject());
        auto& rt = content->rectTransform();
        rt.SetAnchors({0, 1}, {1, 1});
        rt.SetPivot({0.5f, 1});
        rt.SetSizeDelta({0, 20 * 200});
        rt.SetAnchoredPosition({0, 0});
        auto group = content->AddComponent<VerticalLayoutGroup>();
        group->SetChildForceExpandHeight(false);
        group->SetChildControlHeight(false);
        for (int i = 0; i < 20; ++i) {
            auto row = Panel("Row" + std::to_string(i), content.Get(), {0, 0, 1080, 200});
            auto button = row->gameObject().AddComponent<Button>();
            // The index is captured by value; by reference, every row would refer to a loop
            // variable that is gone when the click comes.
            button->onClick().Subscribe([this, i] { clicked = i; }).Release();
        }
        scroll->SetContent(Handle<RectTransform>(&content->rectTransform()));
        Frame();
    }
    float ContentY() const { return content->rectTransform().anchoredPosition().y; }

    Handle<ScrollRect> scroll;
    Handle<GameObject> content;
    int clicked = -1;
};

TEST_F(ScrollTest, ATapClicksButADragScrollsWithoutClicking) {
    // The view spans y 0 to 600 and rows run down from the top, so y 500 is in the first row, 400
    // to 600.
    Tap(Px(500, 500));
    EXPECT_EQ(clicked, 0);
    clicked = -1;
    // Below the threshold (10 units = 5 px): still a click.
    Pointer(PlatformEventType::PointerDown, Px(500, 500));
    // 8 units are 4 pixels, just under the threshold of 5.
    Pointer(PlatformEventType::PointerMove, Px(500, 508));
    Pointer(PlatformEventType::PointerUp, Px(500, 508));
    EXPECT_EQ(clicked, 0);
    clicked = -1;
    Drag(Px(500, 100), Px(500, 500));
    // The press landed on a row button, but once it became a drag the release must not click it.
    EXPECT_EQ(clicked, -1);
    // The content follows the finger from where the drag began: after the first 40-unit step.
    EXPECT_NEAR(ContentY(), 400.f - 40.f, 1.f);
}

TEST_F(ScrollTest, InertiaGlidesAndSlowsDown) {
    Drag(Px(500, 100), Px(500, 400), 5);
    // Read right after the release, as the baseline that the glide has to go beyond.
    const float released = ContentY();
    const float speed = scroll->velocity().y;
    EXPECT_GT(speed, 100.f);
    Frame(10);
    EXPECT_GT(ContentY(), released + 10.f);
    EXPECT_LT(scroll->velocity().y, speed);
    Frame(240);
    // Exactly zero and not just small: the slowing has to end in a full stop, so that the position
    // then stays the same from frame to frame.
    EXPECT_EQ(scroll->velocity().y, 0.f);
    const float rest = ContentY();
    Frame(10);
    EXPECT_EQ(ContentY(), rest);
}

TEST_F(ScrollTest, ElasticContentSpringsBackAndClampedStopsAtTheEdge) {
    // Without inertia, only the spring can move the content after the release.
    scroll->SetInertia(false);
    // Pull the top edge down by 400 units: the rubber band gives less than the finger moved.
    Pointer(PlatformEventType::PointerDown, Px(500, 100));
    // Eight moves of 50 units carry the pointer from y 100 to -300, below the window; the drag
    // keeps following it there.
    for (int i = 1; i <= 8; ++i) {
        Pointer(PlatformEventType::PointerMove, Px(500, 100 - 50.f * i));
        Frame();
    }
    EXPECT_LT(ContentY(), 0.f);
    EXPECT_GT(ContentY(), -400.f);
    Pointer(PlatformEventType::PointerUp, Px(500, -300));
    Frame(120);
    EXPECT_NEAR(ContentY(), 0.f, 0.5f);

    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // The same pull as before, which must now leave the content at the edge.
    Drag(Px(500, 100), Px(500, -300));
    EXPECT_NEAR(ContentY(), 0.f, 0.01f);
    // Each drag moves the content by 1890 units less its first step of 94.5, so three of them come
    // to about 5390, well over the 3400 available.
    Drag(Px(500, 10), Px(500, 1900), 20);  // far past the end
    Drag(Px(500, 10), Px(500, 1900), 20);
    Drag(Px(500, 10), Px(500, 1900), 20);
    EXPECT_NEAR(ContentY(), 20 * 200 - 600, 0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.f, 1e-3f);
    // The normalized position runs from 1 at the top to 0 at the bottom, the opposite direction to
    // the content's y.
    scroll->SetVerticalNormalizedPosition(1.f);
    EXPECT_NEAR(ContentY(), 0.f, 0.5f);
}

TEST_F(ScrollTest, MouseWheelScrollsAndRaisesValueChanged) {
    int changes = 0;
    const engine::Connection scrolling = scroll->onValueChanged().Subscribe([&](Vec2) { ++changes; });
    PlatformEvent wheel;
    wheel.type = PlatformEventType::Wheel;
    wheel.position = Px(500, 300);
    wheel.wheel = {0, -2};  // towards the user: further down the list
    ui.HandleEvent(wheel);
    Frame();
    // Two wheel steps move the content by two sensitivities, and upwards, since a negative wheel
    // value means further down the list.
    EXPECT_NEAR(ContentY(), 2 * scroll->scrollSensitivity(), 0.5f);
    EXPECT_GE(changes, 1);
}

TEST_F(ScrollTest, OnlyRowsOnScreenAreDrawn) {
    Frame();
    // Three rows of 200 fill the 600-unit view, with room for a fourth that touches its edge.
    // Without culling all twenty would be counted.
    EXPECT_LE(ui.lastFrame().drawnGraphics, 1 + 4);  // the view and the rows it shows
    EXPECT_GE(ui.lastFrame().drawnGraphics, 1 + 3);
}

// A list as the app lays it out: the scroll view has no graphic of its own (a mask and the scroll
// only) and its cards stand 40 units apart. A finger or the wheel in a gap still scrolls it.
TEST_F(InputTest, AScrollViewTakesPressesAndTheWheelInTheGapsBetweenItsCards) {
    auto view = Box("List", nullptr, {0, 200, 1080, 800});
    view->AddComponent<RectMask2D>();
    auto list = view->AddComponent<ScrollRect>();
    list->SetHorizontal(false);
    // Keeps the content where the drag leaves it, so the wheel position and the final sum below
    // can be worked out beforehand.
    list->SetInertia(false);
    auto content = scene.CreateGameObject("Content", view.Get());
    auto& rt = content->rectTransform();
    rt.SetAnchors({0, 1}, {1, 1});
    rt.SetPivot({0.5f, 1});
    rt.SetSizeDelta({0, 10 * 240});
    auto group = content->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    group->SetChildControlHeight(false);
    group->SetSpacing(40);
    for (int i = 0; i < 10; ++i) Panel("Card" + std::to_string(i), content.Get(), {0, 0, 1080, 200});
    list->SetContent(Handle<RectTransform>(&rt));
    Frame();
    // Cards fill 0-200 and 240-440 from the view's top (y 1000): the first gap is at y 780 on the canvas.
    const Vec2 gap = Px(500, 780);
    // The view has no graphic, so this hit comes from its scroll component. It is an ASSERT
    // because the drag below means nothing if the press lands elsewhere.
    ASSERT_EQ(ui.eventSystem().RaycastAt(gap), view.Get());
    EXPECT_EQ(ui.eventSystem().RaycastAt(Px(500, 900))->name(), "Card0");
    EXPECT_NE(ui.eventSystem().RaycastAt(Px(500, 150)), view.Get());  // below the viewport

    Drag(gap, Px(500, 980));
    EXPECT_NEAR(rt.anchoredPosition().y, 200.f - 20.f, 1.f);  // after the first 20-unit step
    PlatformEvent wheel;
    wheel.type = PlatformEventType::Wheel;
    // 480 is 520 below the view's top, and the content has moved up by 180, so this is 700 down
    // the content: between the third card's end at 680 and the fourth's start at 720.
    wheel.position = Px(500, 480);  // a gap again after the drag
    wheel.wheel = {0, -1};
    ui.HandleEvent(wheel);
    Frame();
    EXPECT_NEAR(rt.anchoredPosition().y, 180.f + list->scrollSensitivity(), 1.f);
}

TEST_F(InputTest, BackKeyReachesTheKeyInput) {
    bool seen = false;
    // Polls inside the frame, because a key counts as just pressed for a single frame; the flag
    // keeps the result once it has been seen.
    engine::Connection handler =
        loop.AddPhaseHandler(FramePhase::Update, [&] { seen = seen || Input::GetKeyDown(Key::Escape); });
    PlatformEvent back;
    back.type = PlatformEventType::BackKey;
    // Queued instead of handled directly, so the event has to be delivered by the frame itself,
    // before its update phase.
    ui.eventSystem().Enqueue(back);
    Frame();
    handler.Disconnect();
    EXPECT_TRUE(seen);
}

TEST_F(InputTest, DragsGoToTheNearestDragHandlerWithPressAndCurrentPositions) {
    struct Recorder : ComponentT<Recorder>, IBeginDragHandler, IDragHandler, IEndDragHandler {
        // Must be set before the first drag event, since the handlers write through it without a
        // check.
        std::vector<std::string>* log = nullptr;
        void OnBeginDrag(PointerEventData& e) override {
            log->push_back("begin " + std::to_string(int(e.pressPosition.x)));
        }
        void OnDrag(PointerEventData& e) override {
            log->push_back("drag " + std::to_string(int(e.position.x)));
        }
        void OnEndDrag(PointerEventData&) override { log->push_back("end"); }
    };
    std::vector<std::string> log;
    auto outer = Panel("Outer", nullptr, {0, 0, 1000, 1000});
    outer->gameObject().AddComponent<Recorder>()->log = &log;
    // Has no drag handler and covers the press at (200, 200), so the drag has to climb to its
    // parent to be recorded.
    Panel("Inner", &outer->gameObject(), {100, 100, 200, 200});
    Drag(Px(200, 200), Px(400, 200), 2);
    // Handlers get window pixels: the press at 200 units is 100. The drag covers 100 pixels in two
    // steps, 150 and 200, and the first already exceeds the threshold, so it both begins the drag
    // and reports a move.
    EXPECT_EQ(log, (std::vector<std::string>{"begin 100", "drag 150", "drag 200", "end"}));
}

}  // namespace
}  // namespace engine
