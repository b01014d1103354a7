#pragma once
// Turns pointer input into widget events, as a phone does: the top-most raycast target under the
// pointer gets down/up; press and release on the same target without a drag is a click; moving past
// the drag threshold (10 interface units at the canvas scale) starts a drag routed to the nearest
// drag handler up the tree; hover sends enter/exit; the wheel scrolls what is under the mouse.
// A press selects the nearest select handler up the tree (a text field) and deselects the one
// selected before when it lies elsewhere. Keys, the back key and typed text go to the selected object
// first; keys it does not use up reach the app through the engine's key input.

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/PlatformEvent.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiRenderPass.h"

namespace engine {

class Scene;

class EventSystem {
public:
    explicit EventSystem(Scene& scene);

    // Handles one platform event now.
    void Process(const PlatformEvent& event);
    // Queues an event for the next input phase (automation does this).
    void Enqueue(const PlatformEvent& event) { _queue.push_back(event); }
    // Handles the queued events.
    void ProcessQueued();

    GameObject* RaycastAt(Vec2 screenPoint) { return _pass.Raycast(_scene, screenPoint); }

    // In interface units; multiplied by the root canvas's scale.
    float dragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float units) { _dragThreshold = units; }

    // Raised with the object that received a click (the automation event log listens).
    Event<GameObject&>& OnClick() { return _onClick; }
    // Raised with the object under a press (for logging taps that hit nothing clickable too).
    Event<GameObject*>& OnPress() { return _onPress; }

    // The object that gets keys and text first (null when none).
    GameObject* selectedGameObject() const { return _selected.TryGet(); }
    // Deselects the current object and selects this one (null: none).
    void SetSelectedGameObject(GameObject* object);

    // The pointer's current state (for tests and tools); null if it never appeared.
    const PointerEventData* Pointer(std::int64_t id) const;

private:
    PointerEventData& PointerData(std::int64_t id);
    void Down(PointerEventData& p, Vec2 position);
    void Move(PointerEventData& p, Vec2 position);
    void Up(PointerEventData& p, Vec2 position, bool touch);
    void Wheel(Vec2 position, Vec2 delta);
    void HandleEnterExit(PointerEventData& p, GameObject* newEnter);
    float ThresholdPixels(GameObject* object) const;
    void Key(const PlatformEvent& event);

    Scene& _scene;
    UiRenderPass _pass;
    std::vector<PointerEventData> _pointers;
    std::vector<PlatformEvent> _queue;
    std::vector<PlatformEvent> _processing;
    std::vector<GameObject*> _enterChain;
    Handle<GameObject> _selected;
    float _dragThreshold = 10.f;
    Event<GameObject&> _onClick;
    Event<GameObject*> _onPress;
};

}  // namespace engine
