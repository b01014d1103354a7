/*
 * Turns pointer events into changes of a ScreenshotViewerState and draws that state by scaling and
 * moving the picture. Open resets the gesture fields, measures the frame and loads the shot; after
 * that the handlers convert screen points to offsets from the centre, feed them to the state and
 * redraw through ApplyTransform. The finger list, _pinched and _swipe are shared by the press,
 * drag and click handlers to tell a swipe, a pan, a pinch and a tap apart. The close button and
 * the back key both leave through Close.
 */
#include "screens/addon_page/ScreenshotViewer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MainLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace screens {

void ScreenshotViewer::Start() {
    _closeConnection = viewerCloseButton->onClick().Subscribe([this] { Close(); });
}

void ScreenshotViewer::Open(std::vector<std::string> fileKeys, int index) {
    _keys = std::move(fileKeys);
    _fingers.clear();
    _pinched = false;
    _swipe = 0.f;
    _lastTapTime = -1.0;
    _open = true;
    gameObject().SetActive(true);
    // Measured anew on each opening and before the first ApplyTransform, since the fitted shot and
    // the pan's bounds are computed from the frame.
    UpdateFrameSize();
    _state.Open(static_cast<int>(_keys.size()), index);
    ShowCurrent();
}

void ScreenshotViewer::Close() {
    if (!_open) return;
    // Cleared before the event is raised, so a subscriber that calls Close again gets no second
    // OnClosed.
    _open = false;
    viewerImage->Unload();
    gameObject().SetActive(false);
    _closed.Invoke(_state.index());
}

bool ScreenshotViewer::TakeBackKey() {
    if (!_open) return false;
    Close();
    return true;
}

void ScreenshotViewer::ShowCurrent() {
    const ScreenshotViewerState& state = _state;
    // With no keys the index is 0 and equals the size, so nothing is looked up.
    if (state.index() < static_cast<int>(_keys.size()))
        viewerImage->Load(_keys[static_cast<std::size_t>(state.index())]).Forget();
    if (viewerCounterText)
        viewerCounterText->SetText(std::to_string(state.index() + 1) + " / " + std::to_string(state.count()));
    ApplyTransform();
}

void ScreenshotViewer::ApplyTransform() {
    // The pan's bounds follow the picture's shape once it is in.
    const std::shared_ptr<engine::Sprite> sprite =
        viewerImage->imageSpriteController ? viewerImage->imageSpriteController->Sprite() : nullptr;
    // Repeated on each call because the sprite may arrive after Load has returned; until then the
    // empty size makes the shot count as filling the frame. It must come before the pan is read,
    // as it clamps the pan again.
    _state.SetPictureSize(sprite ? sprite->size() : engine::Vec2{});
    const ScreenshotViewerState& state = _state;
    engine::RectTransform& picture = viewerImage->gameObject().rectTransform();
    picture.SetLocalScale({state.zoom(), state.zoom(), 1.f});
    // An unzoomed drag moves the shot along with the finger until it lets go.
    picture.SetAnchoredPosition(state.pan() + engine::Vec2{state.zoomed() ? 0.f : _swipe, 0.f});
}

void ScreenshotViewer::UpdateFrameSize() {
    const engine::Rect rect = gameObject().rectTransform().rect();
    _state.SetFrameSize({rect.width, rect.height});
}

engine::Vec2 ScreenshotViewer::LocalPoint(const engine::PointerEventData& eventData, engine::Vec2 screen) const {
    const auto local = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        gameObject().rectTransform(), screen, eventData.pressEventCamera);
    // A point that cannot be mapped counts as the centre, so a zoom there works about the middle.
    if (!local) return {};
    // The local space has the pivot at the origin; the state counts from the centre.
    const engine::Rect rect = gameObject().rectTransform().rect();
    // For an 800 by 600 rect with its pivot in the lower left corner, x and y are 0 and the local
    // point (800, 600) becomes (400, 300).
    return *local - engine::Vec2{rect.x + rect.width / 2.f, rect.y + rect.height / 2.f};
}

void ScreenshotViewer::OnPointerDown(engine::PointerEventData& eventData) {
    auto& fingers = _fingers;
    // Only the first finger down starts a new gesture. The fields outlast the release, so the end
    // of a drag and a click can still see that a pinch took place.
    if (fingers.empty()) {
        _pinched = false;
        _swipe = 0.f;
    }
    // Dropping an entry with the same id keeps a pointer pressed twice without a release from
    // counting as two fingers.
    fingers.erase(std::remove_if(fingers.begin(), fingers.end(),
                                 [&](const auto& f) { return f.first == eventData.pointerId; }),
                  fingers.end());
    fingers.emplace_back(eventData.pointerId, LocalPoint(eventData, eventData.position));
    if (fingers.size() > 1) _pinched = true;
}

void ScreenshotViewer::OnPointerUp(engine::PointerEventData& eventData) {
    auto& fingers = _fingers;
    fingers.erase(std::remove_if(fingers.begin(), fingers.end(),
                                 [&](const auto& f) { return f.first == eventData.pointerId; }),
                  fingers.end());
}

void ScreenshotViewer::OnPointerClick(engine::PointerEventData& eventData) {
    if (_pinched) return;
    const double now = engine::MainLoop::Current().GameClock().Time();
    const engine::Vec2 point = LocalPoint(eventData, eventData.position);
    // The second tap must land near the first (a finger's width) to count as a double tap.
    const bool near = (point - _lastTapPoint).Length() < 120.f;
    // Taps at 10.0 and 10.3 on nearly the same spot make a pair. Setting the time back to -1 uses
    // the pair up, so a third tap at 10.5 starts a new one instead of undoing the zoom.
    if (_lastTapTime >= 0.0 && now - _lastTapTime <= kDoubleTapSeconds && near) {
        _lastTapTime = -1.0;
        _state.DoubleTap(point);
        ApplyTransform();
        return;
    }
    _lastTapTime = now;
    _lastTapPoint = point;
}

void ScreenshotViewer::OnBeginDrag(engine::PointerEventData&) {}

void ScreenshotViewer::OnDrag(engine::PointerEventData& eventData) {
    auto& fingers = _fingers;
    auto finger = std::find_if(fingers.begin(), fingers.end(),
                               [&](const auto& f) { return f.first == eventData.pointerId; });
    const engine::Vec2 now = LocalPoint(eventData, eventData.position);
    // A pointer that is not in the list has no stored position, so its last one is worked out from
    // the event's delta.
    const engine::Vec2 before = finger != fingers.end() ? finger->second
                                                        : LocalPoint(eventData, eventData.position - eventData.delta);
    if (finger != fingers.end()) finger->second = now;
    ScreenshotViewerState& state = _state;
    if (fingers.size() >= 2) {
        // The two first fingers pinch: the zoom follows their distance, the pan their midpoint.
        const auto other = std::find_if(fingers.begin(), fingers.end(),
                                        [&](const auto& f) { return f.first != eventData.pointerId; });
        // Each event moves one finger while the other counts as still. With the still one at
        // (-100, 0) and a move from (100, 0) to (200, 0), the distance grows from 200 to 300, a
        // factor of 1.5, and the midpoint shifts by 50.
        const engine::Vec2 fixed = other->second;
        const float oldDistance = (before - fixed).Length();
        const float newDistance = (now - fixed).Length();
        const engine::Vec2 oldMid = (before + fixed) / 2.f;
        const engine::Vec2 newMid = (now + fixed) / 2.f;
        // Fingers that were almost on one spot give no usable ratio, so the zoom is skipped and
        // only the pan follows.
        if (oldDistance > 1.f) state.ZoomBy(newDistance / oldDistance, newMid);
        state.PanBy(newMid - oldMid);
    } else if (!_pinched && !state.PanBy(now - before)) {
        _swipe = _swipe + (now.x - before.x);
    }
    ApplyTransform();
}

void ScreenshotViewer::OnEndDrag(engine::PointerEventData&) {
    ScreenshotViewerState& state = _state;
    const float swipe = _swipe;
    _swipe = 0.f;
    const float width = gameObject().rectTransform().rect().width;
    // At a width of 1000 the drag must exceed 150; a drag to the left goes on to the next shot.
    // Page stands last because it changes the index when it succeeds. If it refuses at either end,
    // the shot springs back, as _swipe is already 0.
    if (!_pinched && !state.zoomed() && std::abs(swipe) > width * kSwipeShare &&
        state.Page(swipe < 0.f ? +1 : -1)) {
        ShowCurrent();
        return;
    }
    ApplyTransform();
}

void ScreenshotViewer::OnScroll(engine::PointerEventData& eventData) {
    if (eventData.scrollDelta.y == 0.f) return;
    // The power makes opposite steps cancel out: two steps up give 1.5625, two down 0.64.
    _state.ZoomBy(std::pow(kWheelStepZoom, eventData.scrollDelta.y),
                         LocalPoint(eventData, eventData.position));
    ApplyTransform();
    eventData.Use();
}

}  // namespace screens
