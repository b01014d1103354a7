#pragma once
// Where the screenshot viewer stands: which shot of how many, how far it is zoomed and where a zoomed
// shot is panned. The zoom stays within [kMinZoom, kMaxZoom]; the pan keeps the zoomed shot covering
// as much of the frame as it can: along a side where the zoomed shot is larger than the frame its
// edges never come inside the frame's, and along one where it is smaller it stays centred. Paging
// happens only at the smallest zoom, so a drag on a zoomed shot pans it, and every page change
// starts the new shot unzoomed.
// Points and offsets are in the frame's units, from its centre.

#include "engine/scene/Math.h"

namespace screens {

class ScreenshotViewerState {
public:
    static constexpr float kMinZoom = 1.f;
    static constexpr float kMaxZoom = 4.f;
    // A double tap on an unzoomed shot zooms to this; on a zoomed one it goes back to kMinZoom.
    static constexpr float kDoubleTapZoom = 2.5f;

    // The shot is drawn to fit a frame of this size (at zoom 1).
    void SetFrameSize(engine::Vec2 size);
    // The picture's own size (any unit): the shot is its size scaled to fit the frame. Until it is
    // known the shot is taken to fill the frame.
    void SetPictureSize(engine::Vec2 size);
    // Starts on `index` of `count` shots (clamped), unzoomed.
    void Open(int count, int index);

    // One shot on (+1) or back (-1); false when zoomed or at either end.
    bool Page(int step);
    // Zooms by `factor` keeping the point `focus` where it is on the screen.
    void ZoomBy(float factor, engine::Vec2 focus);
    void DoubleTap(engine::Vec2 focus);
    // Moves a zoomed shot; false when unzoomed (the drag pages instead).
    bool PanBy(engine::Vec2 delta);

    int index() const { return _index; }
    int count() const { return _count; }
    float zoom() const { return _zoom; }
    engine::Vec2 pan() const { return _pan; }
    bool zoomed() const { return _zoom > kMinZoom; }

private:
    void ClampPan();
    void FitShot();
    void Reset();

    engine::Vec2 _frame{1.f, 1.f};
    // The shot at zoom 1, fitted to the frame.
    engine::Vec2 _shot{1.f, 1.f};
    engine::Vec2 _picture;
    int _count = 0;
    int _index = 0;
    float _zoom = kMinZoom;
    engine::Vec2 _pan;
};

}  // namespace screens
