// The screenshot viewer's paging and zoom bounds: paging stops at both ends and while zoomed, the zoom
// stays within its bounds whatever the gestures ask, a zoom keeps the point under the fingers in place,
// and the pan never uncovers more of the frame than the shot's shape must.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "screens/addon_page/ScreenshotViewerState.h"

using screens::ScreenshotViewerState;

namespace {

constexpr engine::Vec2 kFrame{1080.f, 1920.f};

ScreenshotViewerState Viewer(int count, int index) {
    ScreenshotViewerState state;
    state.SetFrameSize(kFrame);
    state.Open(count, index);
    return state;
}

// The point of the shot (from its centre, at zoom 1) that is under a point of the frame.
engine::Vec2 ShotPointUnder(const ScreenshotViewerState& state, engine::Vec2 framePoint) {
    return (framePoint - state.pan()) / state.zoom();
}

TEST(ScreenshotViewerStateTest, PagesWithinTheShotsAndOnlyUnzoomed) {
    struct Case {
        const char* what;
        int count, open, step;
        bool zoomFirst;
        bool paged;
        int index;
    };
    const Case cases[] = {
        {"next from the first", 4, 0, +1, false, true, 1},
        {"back from the first", 4, 0, -1, false, false, 0},
        {"next from the last", 4, 3, +1, false, false, 3},
        {"back from the last", 4, 3, -1, false, true, 2},
        {"a single shot", 1, 0, +1, false, false, 0},
        {"no shots", 0, 0, +1, false, false, 0},
        {"zoomed: the drag pans instead", 4, 1, +1, true, false, 1},
        {"an index past the end opens the last", 4, 9, -1, false, true, 2},
        {"a negative index opens the first", 4, -3, +1, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenshotViewerState state = Viewer(c.count, c.open);
        if (c.zoomFirst) state.DoubleTap({});
        EXPECT_EQ(state.Page(c.step), c.paged);
        EXPECT_EQ(state.index(), c.index);
    }
}

TEST(ScreenshotViewerStateTest, ANewPageStartsUnzoomedAndReopeningResetsTheZoom) {
    ScreenshotViewerState state = Viewer(3, 0);
    state.ZoomBy(1.5f, {100.f, 0.f});
    state.ZoomBy(1.f / 1.5f, {100.f, 0.f});  // back to the smallest zoom: paging works again
    EXPECT_FALSE(state.zoomed());
    ASSERT_TRUE(state.Page(+1));
    state.DoubleTap({200.f, 300.f});
    ASSERT_TRUE(state.zoomed());
    state.Open(3, 2);
    EXPECT_FALSE(state.zoomed());
    EXPECT_EQ(state.pan(), engine::Vec2{});
    EXPECT_EQ(state.index(), 2);
}

TEST(ScreenshotViewerStateTest, ZoomStaysWithinItsBounds) {
    struct Case {
        const char* what;
        float factors[3];
        float zoom;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"pinched far out stops at the largest", {3.f, 3.f, 3.f}, ScreenshotViewerState::kMaxZoom},
        {"pinched in stops at the smallest", {0.5f, 0.2f, 0.9f}, ScreenshotViewerState::kMinZoom},
        {"out then back in", {2.f, 1.5f, 0.5f}, 1.5f},
        {"zero, negative and broken factors change nothing", {0.f, -2.f, nan}, 1.f},
        {"an infinite factor changes nothing", {inf, 2.f, 1.f}, 2.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenshotViewerState state = Viewer(2, 0);
        for (float f : c.factors) state.ZoomBy(f, {50.f, -80.f});
        EXPECT_FLOAT_EQ(state.zoom(), c.zoom);
        EXPECT_TRUE(std::isfinite(state.pan().x) && std::isfinite(state.pan().y));
    }
}

TEST(ScreenshotViewerStateTest, ZoomKeepsThePointUnderTheFingersAndDoubleTapToggles) {
    ScreenshotViewerState state = Viewer(2, 0);
    const engine::Vec2 focus{200.f, -300.f};
    const engine::Vec2 before = ShotPointUnder(state, focus);
    state.ZoomBy(2.f, focus);
    const engine::Vec2 after = ShotPointUnder(state, focus);
    EXPECT_NEAR(after.x, before.x, 0.01f);
    EXPECT_NEAR(after.y, before.y, 0.01f);

    ScreenshotViewerState tapped = Viewer(2, 0);
    tapped.DoubleTap(focus);
    EXPECT_FLOAT_EQ(tapped.zoom(), ScreenshotViewerState::kDoubleTapZoom);
    EXPECT_NEAR(ShotPointUnder(tapped, focus).x, focus.x, 0.01f);
    tapped.DoubleTap(focus);
    EXPECT_FALSE(tapped.zoomed());
    EXPECT_EQ(tapped.pan(), engine::Vec2{});
}

TEST(ScreenshotViewerStateTest, PanKeepsTheZoomedShotCoveringTheFrame) {
    ScreenshotViewerState state = Viewer(2, 0);
    EXPECT_FALSE(state.PanBy({300.f, 0.f})) << "unzoomed, a drag is a swipe";
    EXPECT_EQ(state.pan(), engine::Vec2{});

    state.ZoomBy(2.f, {});
    // At zoom 2 the shot is twice the frame: its edge may come half a frame from the centre, no further.
    EXPECT_TRUE(state.PanBy({5000.f, -5000.f}));
    EXPECT_FLOAT_EQ(state.pan().x, kFrame.x / 2.f);
    EXPECT_FLOAT_EQ(state.pan().y, -kFrame.y / 2.f);
    EXPECT_TRUE(state.PanBy({-100.f, 100.f}));
    EXPECT_FLOAT_EQ(state.pan().x, kFrame.x / 2.f - 100.f);

    // Zooming out at a corner pulls the pan back within the smaller bounds.
    state.ZoomBy(0.75f, {kFrame.x / 2.f, kFrame.y / 2.f});
    EXPECT_LE(std::abs(state.pan().x), kFrame.x * (state.zoom() - 1.f) / 2.f + 0.01f);
    EXPECT_LE(std::abs(state.pan().y), kFrame.y * (state.zoom() - 1.f) / 2.f + 0.01f);
    state.ZoomBy(0.1f, {});
    EXPECT_EQ(state.pan(), engine::Vec2{});
}

TEST(ScreenshotViewerStateTest, AWideShotPansAlongASideOnlyOnceItOutgrowsTheFrame) {
    // A 16:9 picture fitted to the width of a tall frame: 1080 x 607.5 at zoom 1.
    ScreenshotViewerState state = Viewer(1, 0);
    state.SetPictureSize({1600.f, 900.f});
    state.ZoomBy(2.f, {});
    state.PanBy({-5000.f, 5000.f});
    EXPECT_FLOAT_EQ(state.pan().x, -540.f) << "2160 wide in a frame of 1080";
    EXPECT_FLOAT_EQ(state.pan().y, 0.f) << "1215 high in a frame of 1920 stays centred";
    state.ZoomBy(2.f, {});
    state.PanBy({0.f, 5000.f});
    EXPECT_FLOAT_EQ(state.zoom(), 4.f);
    EXPECT_FLOAT_EQ(state.pan().y, (607.5f * 4.f - 1920.f) / 2.f);
    // A picture of no size (not loaded yet) counts as filling the frame.
    state.SetPictureSize({});
    state.PanBy({0.f, 5000.f});
    EXPECT_FLOAT_EQ(state.pan().y, 1920.f * 3.f / 2.f);
}

}  // namespace
