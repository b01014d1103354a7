#pragma once
// A paging scroll: it always comes to rest with one child of the content centred in the viewport
// and tells which child that is. It sits next to a ScrollRectWithEvents (made unrestricted and
// without inertia); after a drag it glides to the child nearest the centre, or, when the drag did
// not bring another child nearest, one child on in the direction of the swipe. Each step of the mouse
// wheel glides one child on (towards the user) or back (away from the user).

#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/tasks/Task.h"
#include "ui/scrolls/ScrollRectWithEvents.h"

namespace ui {

class FixedScrollRect : public engine::ComponentT<FixedScrollRect> {
public:
    // A copy takes the settings; it starts at rest, without listeners.
    // Each frame the glide covers decelerationRate × frame time of the remaining distance.
    engine::Value<float> decelerationRate{this, "decelerationRate", 10.f};
    // Squared distance below which the glide snaps onto its target.
    engine::Value<float> minLerpedMagnitude{this, "minLerpedMagnitude", 0.25f};
    engine::Value<bool> setContentPositionToFirstChildOnStart{this, "setContentPositionToFirstChildOnStart", true};
    // Where the viewport is wider than a child, the first and last children rest at the viewport's
    // edges rather than centred with a blank band beside them, and children that do not fill the
    // viewport rest centred as a group: the strip stays full on wide screens.
    engine::Value<bool> keepChildrenInView{this, "keepChildrenInView", false};

    int CurrentChild() const { return _currentChild; }
    // Stores a different index and raises OnCurrentChildChanged; the same index does nothing.
    void SetCurrentChild(int index);
    bool HasChilds() const;
    engine::Handle<ScrollRectWithEvents> ScrollRect() const { return _scrollRect; }
    void SetScrollRect(engine::Handle<ScrollRectWithEvents> scrollRect) {
        _scrollRect = std::move(scrollRect);
    }
    engine::Event<int>& OnCurrentChildChanged() { return _currentChildChanged; }

    // Centres the child at once (a running glide goes on towards its old target).
    void SetChildWithoutLerp(int childIndex);
    // Glides to the child.
    void SetChildWithLerp(int childIndex);

    bool isGliding() const { return _lerpTo.has_value(); }
    bool isDragging() const { return _isDragging; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnBeginDrag(engine::PointerEventData& eventData);
    void OnEndDrag(engine::PointerEventData& eventData);
    void OnScroll(const engine::PointerEventData& eventData);
    int GetClosestChildIndexToViewportPivot() const;
    int GetMoveDirection(const engine::PointerEventData& eventData) const;
    // The content's local position that puts the child's pivot on the viewport's centre.
    engine::Vec2 GetLerpToPosition(int childIndex) const;
    void UpdateLerpToPosition();
    void ContentSizeChanged();
    void ContentChildsListChanged();

private:
    engine::RectTransform* Content() const;
    engine::Vec2 KeepChildrenInView(engine::Vec2 position) const;
    int ChildCount() const;
    void PlaceContent(engine::Vec2 position);
    static engine::Task<void> AfterTwoFrames(engine::Handle<FixedScrollRect> self,
                                             void (FixedScrollRect::*action)());
    void RecentreAfterSizeChange();
    void ClampAfterChildsChange();

    std::optional<engine::Vec2> _lerpTo{};
    bool _isDragging{};
    int _currentChild{};
    int _nowChildOnBeginDrag{};
    engine::Event<int> _currentChildChanged;
    engine::Ref<ScrollRectWithEvents> _scrollRect{this, "scrollRect"};
    engine::Connections _connections{};
};

}  // namespace ui
