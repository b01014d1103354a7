/*
 * Does the viewer's arithmetic without touching the scene. Frame and picture size give _shot, and
 * _shot, zoom and frame give the pan's limits, so a new size, a zoom by a factor and a pan each
 * end in ClampPan. Opening, paging and a double tap on a zoomed shot go back to the smallest zoom
 * and no pan.
 */
#include "screens/addon_page/ScreenshotViewerState.h"

#include <algorithm>
#include <cmath>

namespace screens {

void ScreenshotViewerState::SetFrameSize(engine::Vec2 size) {
    _frame = {std::max(size.x, 1.f), std::max(size.y, 1.f)};
    FitShot();
}

void ScreenshotViewerState::SetPictureSize(engine::Vec2 size) {
    _picture = size;
    FitShot();
}

void ScreenshotViewerState::FitShot() {
    if (_picture.x > 0.f && _picture.y > 0.f && std::isfinite(_picture.x) && std::isfinite(_picture.y))
        _shot = _picture * std::min(_frame.x / _picture.x, _frame.y / _picture.y);
    else
        _shot = _frame;
    ClampPan();
}

void ScreenshotViewerState::Open(int count, int index) {
    _count = std::max(count, 0);
    _index = _count == 0 ? 0 : std::clamp(index, 0, _count - 1);
    Reset();
}

bool ScreenshotViewerState::Page(int step) {
    if (zoomed() || step == 0) return false;
    const int next = _index + (step > 0 ? 1 : -1);
    if (next < 0 || next >= _count) return false;
    _index = next;
    Reset();
    return true;
}

void ScreenshotViewerState::ZoomBy(float factor, engine::Vec2 focus) {
    // The negated test also refuses NaN.
    if (!(factor > 0.f) || !std::isfinite(factor)) return;
    // The pan scales by the clamped ratio, not by factor: from 3.2, a factor of 2 stops at 4, a
    // ratio of 1.25.
    const float zoom = std::clamp(_zoom * factor, kMinZoom, kMaxZoom);
    // The shot's point under the focus stays under it: pan' = focus - (focus - pan) * zoom' / zoom.
    _pan = focus - (focus - _pan) * (zoom / _zoom);
    _zoom = zoom;
    ClampPan();
}

void ScreenshotViewerState::DoubleTap(engine::Vec2 focus) {
    if (zoomed())
        Reset();
    else
        ZoomBy(kDoubleTapZoom / _zoom, focus);
}

bool ScreenshotViewerState::PanBy(engine::Vec2 delta) {
    if (!zoomed()) return false;
    _pan += delta;
    ClampPan();
    return true;
}

void ScreenshotViewerState::ClampPan() {
    // The zoomed shot's edges may come to the frame's edges, no further; a side smaller than the
    // frame's stays centred.
    const engine::Vec2 limit{std::max(_shot.x * _zoom - _frame.x, 0.f) / 2.f,
                             std::max(_shot.y * _zoom - _frame.y, 0.f) / 2.f};
    _pan = {std::clamp(_pan.x, -limit.x, limit.x), std::clamp(_pan.y, -limit.y, limit.y)};
}

void ScreenshotViewerState::Reset() {
    _zoom = kMinZoom;
    _pan = {};
}

}  // namespace screens
