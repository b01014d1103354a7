/*
 * Makes a scroll view settle on one child at a time. A drag's end, a wheel step or a direct call
 * picks an index; SetCurrentChild records and announces it, UpdateLerpToPosition turns it into a
 * content position in _lerpTo, and LateUpdate glides the content there and clears the target.
 * Starting a drag cancels the glide. Changes to the content's size or children come in through
 * notifiers and are handled two frames later.
 */
#include "ui/scrolls/FixedScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/KeepAlive.h"
#include "engine/scene/ReferenceRemap.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/PointerEventData.h"
#include "ui/layout/ChildrensListChangedNotifier.h"
#include "ui/layout/RectTransformSizeChangedNotifier.h"
#include "ui/layout/SceneObjectExtensions.h"

namespace ui {

using engine::Handle;
using engine::Vec2;

namespace {

// An absolute tolerance, fit for values near 1 such as pivots: 0.500005 counts as 0.5, 0.51 does
// not.
bool Approximately(float a, float b) {
    return std::fabs(a - b) < 1e-5f;
}

float SquaredLength(Vec2 v) {
    return v.x * v.x + v.y * v.y;
}

}  // namespace

void FixedScrollRect::Awake() {
    // A scroll view that is already set is kept. If none is found, nothing is subscribed, Content
    // gives null and ChildCount 0, so the other methods fall through.
    if (!_scrollRect) _scrollRect = gameObject().GetComponent<ScrollRectWithEvents>();
    ScrollRectWithEvents* scroll = _scrollRect.TryGet();
    if (!scroll) {
        engine::Log::Error("FixedScrollRect on \"" + gameObject().Path() + "\" has no ScrollRectWithEvents.");
        return;
    }
    // The content is positioned by this class, so the scroll view's own limits and its coasting
    // after a release are switched off; they would pull against the glide.
    scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    scroll->SetInertia(false);

    // The handlers hold a handle and look it up on each event, so an event that arrives after the
    // component has gone does nothing.
    Handle<FixedScrollRect> self(this);
    _connections.Add(scroll->OnBeginDragEvent().Subscribe([self](engine::PointerEventData& e) {
        if (FixedScrollRect* s = self.TryGet()) s->OnBeginDrag(e);
    }));
    _connections.Add(scroll->OnEndDragEvent().Subscribe([self](engine::PointerEventData& e) {
        if (FixedScrollRect* s = self.TryGet()) s->OnEndDrag(e);
    }));
    _connections.Add(scroll->OnScrollEvent().Subscribe([self](engine::PointerEventData& e) {
        if (FixedScrollRect* s = self.TryGet()) s->OnScroll(e);
    }));

    // Targets are measured from the origin of the content's parent, which is the middle of the
    // view only with a centred pivot. Another pivot is logged and the set-up goes on.
    const engine::RectTransform* viewport = scroll->viewport().TryGet();
    const Vec2 pivot = (viewport ? *viewport : scroll->rectTransform()).pivot();
    if (!Approximately(pivot.x, 0.5f) || !Approximately(pivot.y, 0.5f))
        engine::Log::Error("Content не будет установлен в центр scroll'a.");
}

void FixedScrollRect::Start() {
    if (engine::RectTransform* content = Content()) {
        Handle<FixedScrollRect> self(this);
        auto size =
            SceneObjectExtensions::GetOrAddComponent<RectTransformSizeChangedNotifier>(content->gameObject());
        _connections.Add(size->OnSizeChanged().Subscribe([self] {
            if (FixedScrollRect* s = self.TryGet()) s->ContentSizeChanged();
        }));
        auto children =
            SceneObjectExtensions::GetOrAddComponent<ChildrensListChangedNotifier>(content->gameObject());
        _connections.Add(children->OnChildrensListChanged().Subscribe([self] {
            if (FixedScrollRect* s = self.TryGet()) s->ContentChildsListChanged();
        }));
    }
    // The first child is placed directly, without a glide, so the view does not start with a
    // movement.
    if (setContentPositionToFirstChildOnStart && HasChilds()) {
        SetCurrentChild(0);
        PlaceContent(GetLerpToPosition(0));
    }
}

void FixedScrollRect::OnDestroy() {
    _connections.Clear();
}

engine::RectTransform* FixedScrollRect::Content() const {
    const ScrollRectWithEvents* scroll = _scrollRect.TryGet();
    return scroll ? scroll->content().TryGet() : nullptr;
}

int FixedScrollRect::ChildCount() const {
    const engine::RectTransform* content = Content();
    return content ? content->gameObject().childCount() : 0;
}

bool FixedScrollRect::HasChilds() const {
    return ChildCount() > 0;
}

// Listeners hear real changes only. The field is written before the event, so a listener that asks
// for the current child gets the new one. The index is not checked here.
void FixedScrollRect::SetCurrentChild(int index) {
    if (index == _currentChild) return;
    _currentChild = index;
    _currentChildChanged.Invoke(index);
}

void FixedScrollRect::PlaceContent(Vec2 position) {
    if (engine::RectTransform* content = Content()) content->SetLocalPosition({position.x, position.y, 0.f});
}

// The content position that brings a child to the parent's origin: a child at x 300 in the content
// needs the content at -300. Measured in the content's own space, so it does not depend on where
// the content is now. An index outside the children gives (0, 0).
Vec2 FixedScrollRect::GetLerpToPosition(int childIndex) const {
    const engine::RectTransform* content = Content();
    if (!content) return {};
    if (childIndex < 0 || childIndex >= content->gameObject().childCount()) return {};
    const engine::GameObject* child = content->gameObject().GetChild(childIndex);
    const Vec2 local = content->WorldToLocalPoint(child->rectTransform().WorldPosition());
    return keepChildrenInView ? KeepChildrenInView(-local) : -local;
}

// Limits a position so that no empty space shows beside the children, on the axes the scroll view
// moves. Without a scroll view, a parent or children the position comes back unchanged.
Vec2 FixedScrollRect::KeepChildrenInView(Vec2 position) const {
    const engine::RectTransform* content = Content();
    const ScrollRectWithEvents* scroll = _scrollRect.TryGet();
    const engine::GameObject* parent = content ? content->gameObject().parent() : nullptr;
    if (!scroll || !parent || content->gameObject().childCount() == 0) return position;
    const engine::RectTransform& viewport = scroll->viewport() ? *scroll->viewport() : scroll->rectTransform();
    // The viewport in the content's parent's space, where the content's position is.
    const engine::Rect view = viewport.WorldRect();
    const engine::RectTransform& space = parent->rectTransform();
    const Vec2 viewMin = space.WorldToLocalPoint({view.x, view.y});
    const Vec2 viewMax = space.WorldToLocalPoint({view.xMax(), view.yMax()});
    // The children's extent in the content's own space.
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    // Both limits start at the opposite extremes, so the first child replaces them.
    Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (int i = 0; i < content->gameObject().childCount(); ++i) {
        const engine::Rect r = content->gameObject().GetChild(i)->rectTransform().WorldRect();
        const Vec2 a = content->WorldToLocalPoint({r.x, r.y});
        const Vec2 b = content->WorldToLocalPoint({r.xMax(), r.yMax()});
        // Both corners go into each limit, because a flipped or turned content can swap which one
        // is the smaller.
        low = {std::min({low.x, a.x, b.x}), std::min({low.y, a.y, b.y})};
        high = {std::max({high.x, a.x, b.x}), std::max({high.y, a.y, b.y})};
    }
    const auto keep = [](float at, float lo, float hi, float viewLo, float viewHi) {
        // Children smaller than the view are centred whatever was asked: children 0..100 in a view
        // of -100..100 give -50, which puts them at -50..50.
        if (hi - lo < viewHi - viewLo) return (viewLo + viewHi) / 2.f - (lo + hi) / 2.f;
        // The bounds are the positions where the last edge and the first edge meet the view's. For
        // children 0..500 in a view of -100..100 they are -400 and -100, so a request for 0
        // becomes -100. The size test above keeps the lower bound from passing the upper, as
        // std::clamp requires.
        return std::clamp(at, viewHi - hi, viewLo - lo);
    };
    if (scroll->horizontal()) position.x = keep(position.x, low.x, high.x, viewMin.x, viewMax.x);
    if (scroll->vertical()) position.y = keep(position.y, low.y, high.y, viewMin.y, viewMax.y);
    return position;
}

void FixedScrollRect::LateUpdate() {
    if (!_lerpTo) return;
    engine::RectTransform* content = Content();
    if (!content) {
        _lerpTo.reset();
        return;
    }
    const double frameTime = engine::MainLoop::Current().GameClock().DeltaTime();
    // The share of the remaining way covered in this frame: a rate of 10 and a frame of 0.02 s
    // give 0.2. The cap at 1 makes a long frame land on the target instead of overshooting.
    const float t = engine::Clamp01(std::min(decelerationRate * static_cast<float>(frameTime), 1.f));
    const Vec2 current = content->localPosition().XY();
    const Vec2 p = engine::Lerp(current, *_lerpTo, t);
    // The limit is compared with the squared distance: a setting of 0.25 ends the glide within 0.5
    // units. Each step covers only a part of the way, so without a limit the glide would creep on;
    // the last step sets the exact target and frees LateUpdate.
    if (SquaredLength(p - *_lerpTo) > minLerpedMagnitude) {
        content->SetLocalPosition({p.x, p.y, 0.f});
    } else {
        content->SetLocalPosition({_lerpTo->x, _lerpTo->y, 0.f});
        _lerpTo.reset();
    }
}

void FixedScrollRect::OnBeginDrag(engine::PointerEventData&) {
    // A glide left running would pull the content from under the pointer.
    _lerpTo.reset();
    _isDragging = true;
    _nowChildOnBeginDrag = _currentChild;
}

void FixedScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
    _isDragging = false;
    const int count = ChildCount();
    if (count == 0) return;
    // The content is where the drag left it, so this finds the child now nearest. A long drag can
    // therefore skip several children, while a short one falls to the paging below.
    int target = GetClosestChildIndexToViewportPivot();
    // The drag did not bring another child nearest to the centre: page one on in its direction.
    if (target == _nowChildOnBeginDrag)
        target = std::clamp(_currentChild + GetMoveDirection(eventData), 0, count - 1);
    SetCurrentChild(target);
    UpdateLerpToPosition();
}

void FixedScrollRect::OnScroll(const engine::PointerEventData& eventData) {
    const int count = ChildCount();
    if (count == 0 || _isDragging) return;
    const Vec2 d = eventData.scrollDelta;
    // The larger axis decides, and a negative step pages on: a delta of (0, -1) gives -1 and the
    // next child, (2, 0) gives -2 and also the next. The size of the delta does not matter, one
    // event moves one child.
    const float step = std::fabs(d.y) >= std::fabs(d.x) ? d.y : -d.x;
    if (step == 0.f) return;
    // From the child it is gliding to, so that quick steps page on one by one.
    SetCurrentChild(std::clamp(_currentChild + (step < 0.f ? 1 : -1), 0, count - 1));
    UpdateLerpToPosition();
}

// Compares the content's position with the target each child would get, limits included. Children
// near an end can share one target; the strict comparison then keeps the lowest index. Gives -1
// without content or children.
int FixedScrollRect::GetClosestChildIndexToViewportPivot() const {
    const engine::RectTransform* content = Content();
    if (!content) return -1;
    const Vec2 position = content->localPosition().XY();
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < ChildCount(); ++i) {
        const float distance = (position - GetLerpToPosition(i)).Length();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

int FixedScrollRect::GetMoveDirection(const engine::PointerEventData& eventData) const {
    const ScrollRectWithEvents* scroll = _scrollRect.TryGet();
    if (!scroll) return 0;
    // Only the signs count below, so any movement along an enabled axis is enough. When both axes
    // scroll, going back is tested before going on: a swipe to the left and downwards gives -1.
    Vec2 d = eventData.position - eventData.pressPosition;
    const float length = d.Length();
    if (length > 0.f) d = d / length;
    // A swipe to the right or downwards goes back one child; to the left or upwards, on one.
    if (scroll->horizontal() && d.x > 0.f) return -1;
    if (scroll->vertical() && d.y < 0.f) return -1;
    if (scroll->horizontal() && d.x < 0.f) return 1;
    if (scroll->vertical() && d.y > 0.f) return 1;
    return 0;
}

// The target is computed once, from the layout as it is now; a layout that changes later needs
// another call.
void FixedScrollRect::UpdateLerpToPosition() {
    _lerpTo = GetLerpToPosition(_currentChild);
}

void FixedScrollRect::SetChildWithLerp(int childIndex) {
    SetCurrentChild(childIndex);
    UpdateLerpToPosition();
}

void FixedScrollRect::SetChildWithoutLerp(int childIndex) {
    SetCurrentChild(childIndex);
    PlaceContent(GetLerpToPosition(childIndex));
}

// Layout settles over the frames after a change; the scroll looks again two frames later.
engine::Task<void> FixedScrollRect::AfterTwoFrames(Handle<FixedScrollRect> self,
                                                   void (FixedScrollRect::*action)()) {
    co_await engine::YieldFrame();
    co_await engine::YieldFrame();
    // The component may have been destroyed during the two frames, so the handle is checked again
    // before the call.
    if (FixedScrollRect* scroll = self.TryGet()) (scroll->*action)();
}

// Several changes in a row each start their own wait. That is harmless to the result, as the
// action works from the state it finds when it runs.
void FixedScrollRect::ContentSizeChanged() {
    AfterTwoFrames(engine::KeepAlive(*this), &FixedScrollRect::RecentreAfterSizeChange).Forget();
}

void FixedScrollRect::ContentChildsListChanged() {
    AfterTwoFrames(engine::KeepAlive(*this), &FixedScrollRect::ClampAfterChildsChange).Forget();
}

// The current child stays the same, but its place in the content may have moved, so the content
// glides to the new target.
void FixedScrollRect::RecentreAfterSizeChange() {
    if (HasChilds()) UpdateLerpToPosition();
}

// Acts only when the current index has fallen off the end: with child 4 current and 3 children
// left, it becomes 2. With no children left the old index is kept.
void FixedScrollRect::ClampAfterChildsChange() {
    const int count = ChildCount();
    if (count == 0 || _currentChild < count) return;
    SetCurrentChild(count - 1);
    UpdateLerpToPosition();
}

}  // namespace ui
