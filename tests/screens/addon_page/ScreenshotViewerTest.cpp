// The screenshot viewer's gestures as the event system delivers them: two fingers moving apart zoom
// in about their midpoint, then one finger pans the zoomed shot, a double tap zooms back out, the
// wheel zooms, and the close button hides the viewer and tells the shot it was on.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/UiFixture.h"
#include "screens/addon_page/ScreenshotViewer.h"
#include "widgets/images/ImageSpriteController.h"

using engine::PlatformEventType;
using engine::Vec2;
using screens::ScreenshotViewerState;

namespace {

class ScreenshotViewerTest : public engine::testing::UiFixture {
protected:
    ScreenshotViewerTest() {
        // The viewer covers the whole canvas (1080 × 1920 units, 540 × 960 pixels).
        auto panel = Panel("ScreenshotViewer", nullptr, {0.f, 0.f, 1080.f, 1920.f}, engine::Color::Black());
        auto picture = Box("viewerImage", &panel->gameObject(), {0.f, 0.f, 1080.f, 1920.f});
        auto shot = Box("viewerPicture", picture.Get(), {0.f, 0.f, 1080.f, 1920.f});
        shot->AddComponent<engine::Image>()->SetRaycastTarget(false);
        auto controller = shot->AddComponent<widgets::ImageSpriteController>();
        auto loader = picture->AddComponent<widgets::DBImageLoader>();
        loader->imageSpriteController = controller;
        auto close = Panel("viewerCloseButton", &panel->gameObject(), {900.f, 1740.f, 160.f, 160.f});
        closeButton = close->gameObject().AddComponent<engine::Button>();
        viewer = panel->gameObject().AddComponent<screens::ScreenshotViewer>();
        viewer->viewerImage = loader;
        viewer->viewerCloseButton = closeButton;
        closed = viewer->OnClosed().Subscribe([this](int index) { closedOn = index; });
        // No shots to load: the gestures work on the state alone.
        viewer->Open({}, 0);
        Frame();
    }

    const ScreenshotViewerState& State() const { return viewer->state(); }

    engine::Handle<screens::ScreenshotViewer> viewer;
    engine::Handle<engine::Button> closeButton;
    engine::Connection closed;
    int closedOn = -1;
};

TEST_F(ScreenshotViewerTest, APinchZoomsAboutTheFingersThenADragPansAndADoubleTapZoomsOut) {
    // Two fingers 200 units apart around the point 200 units right of the centre move to 400 apart.
    Pointer(PlatformEventType::PointerDown, Px(640.f, 960.f), 1);
    Pointer(PlatformEventType::PointerDown, Px(840.f, 960.f), 2);
    for (int step = 1; step <= 10; ++step) {
        Pointer(PlatformEventType::PointerMove, Px(640.f - 10.f * step, 960.f), 1);
        Pointer(PlatformEventType::PointerMove, Px(840.f + 10.f * step, 960.f), 2);
        Frame();
    }
    Pointer(PlatformEventType::PointerUp, Px(540.f, 960.f), 1);
    Pointer(PlatformEventType::PointerUp, Px(940.f, 960.f), 2);
    EXPECT_NEAR(State().zoom(), 2.f, 0.05f);
    // The shot's point under the fingers' midpoint stayed under it.
    EXPECT_NEAR(State().pan().x, 200.f - 200.f * State().zoom(), 5.f);
    EXPECT_FALSE(closedOn >= 0);

    const float panned = State().pan().x;
    Drag(Px(540.f, 800.f), Px(640.f, 800.f));
    EXPECT_NEAR(State().pan().x, panned + 100.f, 2.f) << "one finger pans the zoomed shot";
    EXPECT_NEAR(State().zoom(), 2.f, 0.05f);

    Tap(Px(540.f, 960.f));
    Frame();
    Tap(Px(540.f, 960.f));
    EXPECT_FALSE(State().zoomed());
}

TEST_F(ScreenshotViewerTest, TheWheelZoomsWithinTheBoundsAndTheCloseButtonHidesTheViewer) {
    engine::PlatformEvent wheel;
    wheel.type = PlatformEventType::Wheel;
    wheel.position = Px(540.f, 960.f);
    wheel.wheel = {0.f, 2.f};
    ui.HandleEvent(wheel);
    EXPECT_NEAR(State().zoom(), 1.25f * 1.25f, 0.01f);
    wheel.wheel = {0.f, 40.f};
    ui.HandleEvent(wheel);
    EXPECT_FLOAT_EQ(State().zoom(), ScreenshotViewerState::kMaxZoom);
    wheel.wheel = {0.f, -40.f};
    ui.HandleEvent(wheel);
    EXPECT_FLOAT_EQ(State().zoom(), ScreenshotViewerState::kMinZoom);

    Tap(Px(980.f, 1820.f));
    EXPECT_EQ(closedOn, 0);
    EXPECT_FALSE(viewer->IsOpen());
    EXPECT_FALSE(viewer->gameObject().activeSelf());
}

}  // namespace
