/*
 * Routes platform events to components and keeps the state that links one event to the next.
 * Pointer down, move and up raycast for the object under the pointer, refresh hover, and call
 * handlers on that object or its nearest ancestor that has one. The press and drag targets chosen
 * on down stay in the pointer's record until up, as handles that are looked up again after handler
 * calls, since a handler may destroy objects. Keys and text go to the selected object, which each
 * press chooses anew.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

EventSystem::EventSystem(Scene& scene) : _scene(scene) {
    _pointers.reserve(4);
    _queue.reserve(16);
    _processing.reserve(16);
}

const PointerEventData* EventSystem::Pointer(std::int64_t id) const {
    for (const auto& p : _pointers)
        if (p.pointerId == id) return &p;
    return nullptr;
}

// A record is made when an id first appears and is then kept. The returned reference holds only
// until another new id makes the vector reallocate.
PointerEventData& EventSystem::PointerData(std::int64_t id) {
    for (auto& p : _pointers)
        if (p.pointerId == id) return p;
    PointerEventData data;
    data.pointerId = id;
    _pointers.push_back(data);
    return _pointers.back();
}

void EventSystem::ProcessQueued() {
    // Events that a handler enqueues during this batch land in the other vector and wait for the
    // next call, so the loop never walks a vector that is growing.
    _processing.swap(_queue);
    for (const auto& e : _processing) Process(e);
    _processing.clear();
}

namespace {
std::optional<Key> KeyFromName(const std::string& name) {
    if (name == "Return" || name == "Enter") return Key::Enter;
    if (name == "Space") return Key::Space;
    if (name == "Tab") return Key::Tab;
    if (name == "Backspace") return Key::Backspace;
    if (name == "Delete") return Key::Delete;
    if (name == "Home") return Key::Home;
    if (name == "End") return Key::End;
    if (name == "Up") return Key::Up;
    if (name == "Down") return Key::Down;
    if (name == "Left") return Key::Left;
    if (name == "Right") return Key::Right;
    if (name == "Escape") return Key::Escape;
    return std::nullopt;
}
}  // namespace

void EventSystem::Process(const PlatformEvent& e) {
    switch (e.type) {
        case PlatformEventType::PointerDown:
            Down(PointerData(e.pointerId), e.position);
            break;
        case PlatformEventType::PointerMove:
            Move(PointerData(e.pointerId), e.position);
            break;
        case PlatformEventType::PointerUp:
            // Ids from 0 up count as fingers; negative ones, such as the -1 that Wheel uses, count
            // as the mouse.
            Up(PointerData(e.pointerId), e.position, e.pointerId >= 0);
            break;
        case PlatformEventType::Wheel:
            Wheel(e.position, e.wheel);
            break;
        case PlatformEventType::BackKey: {
            // The back key takes the same route as a typed Escape, so the selected object can use
            // it up before Input hears of it.
            PlatformEvent escape = e;
            escape.type = PlatformEventType::Key;
            escape.key = "Escape";
            Key(escape);
            break;
        }
        case PlatformEventType::Key:
            Key(e);
            break;
        case PlatformEventType::TextInput:
            ExecuteEvents::Execute<ITextInputHandler>(_selected.TryGet(),
                                                      [&](ITextInputHandler& h) { h.OnTextInput(e.text); });
            break;
        case PlatformEventType::TextEditing:
            ExecuteEvents::Execute<ITextInputHandler>(
                _selected.TryGet(), [&](ITextInputHandler& h) { h.OnTextEditing(e.text, e.editCursor); });
            break;
        default:
            break;
    }
}

void EventSystem::Key(const PlatformEvent& e) {
    bool used = false;
    // The call stands before the || so that each key handler on the object gets the key, even
    // after an earlier one used it.
    ExecuteEvents::Execute<IKeyDownHandler>(_selected.TryGet(),
                                            [&](IKeyDownHandler& h) { used = h.OnKeyDown(e) || used; });
    if (used) return;
    if (auto key = KeyFromName(e.key)) Input::ReportKeyDown(*key);
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = _selected.TryGet();
    if (old == object) {
        // Pressed again: a field that gave up its focus (Enter, back key) takes it back.
        ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
        return;
    }
    // Set before OnDeselect runs, so that a handler asking for the selection sees the new object,
    // and a different choice made there is noticed below.
    _selected = Handle<GameObject>(object);
    ExecuteEvents::Execute<ISelectHandler>(old, [](ISelectHandler& h) { h.OnDeselect(); });
    // A deselect handler may have selected something else; the newest choice stands.
    if (_selected.TryGet() != object) return;
    ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

float EventSystem::ThresholdPixels(GameObject* object) const {
    float scale = 1.f;
    if (object)
        if (auto canvas = object->GetComponentInParent<Canvas>()) scale = canvas->scaleFactor();
    // With the default 10 units, a canvas scaled by 1.5 needs 15 pixels of travel; with no canvas
    // above, units count as pixels.
    return _dragThreshold * scale;
}

// Moving from a label inside a button to an icon beside that button in the same panel sends exit
// to the label, then the button, and enter to the icon; the panel hears nothing. Exits run from
// the inside out, enters from the outside in. A null newEnter exits the whole chain.
void EventSystem::HandleEnterExit(PointerEventData& p, GameObject* newEnter) {
    GameObject* old = p.pointerEnter.TryGet();
    if (old == newEnter) return;
    // The deepest common ancestor keeps the pointer: it gets neither exit nor enter.
    GameObject* common = nullptr;
    if (old && newEnter) {
        for (GameObject* a = old; a && !common; a = a->parent())
            if (a == newEnter || newEnter->IsChildOf(*a)) common = a;
    }
    for (GameObject* o = old; o && o != common; o = o->parent())
        ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(p); });
    p.pointerEnter = Handle<GameObject>(newEnter);
    _enterChain.clear();
    for (GameObject* o = newEnter; o && o != common; o = o->parent()) _enterChain.push_back(o);
    for (auto it = _enterChain.rbegin(); it != _enterChain.rend(); ++it)
        ExecuteEvents::Execute<IPointerEnterHandler>(*it,
                                                     [&](IPointerEnterHandler& h) { h.OnPointerEnter(p); });
    _enterChain.clear();
}

void EventSystem::Down(PointerEventData& p, Vec2 position) {
    p.delta = position - p.position;
    p.position = position;
    p.pressPosition = position;
    p.eligibleForClick = true;
    p.dragging = false;
    // Reset before OnInitializePotentialDrag runs, because a handler may clear it there to have
    // the drag start on the next move, whatever the distance.
    p.useDragThreshold = true;
    p.used = false;
    p.pressEventCamera = nullptr;
    GameObject* hit = RaycastAt(position);
    p.pointerCurrentRaycast = Handle<GameObject>(hit);
    HandleEnterExit(p, hit);
    _onPress.Invoke(hit);
    // A press elsewhere ends the selection (the keyboard goes away); a press on a field selects it.
    SetSelectedGameObject(ExecuteEvents::GetEventHandler<ISelectHandler>(hit));

    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    // An object that handles clicks but not downs must still become the press target, or Up would
    // find nothing to match and raise no click.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    p.pointerPress = Handle<GameObject>(press);
    p.rawPointerPress = Handle<GameObject>(hit);
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    p.pointerDrag = Handle<GameObject>(drag);
    if (drag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
}

void EventSystem::Move(PointerEventData& p, Vec2 position) {
    p.delta = position - p.position;
    p.position = position;
    const bool pressed = p.pointerPress.IsSet() || p.pointerDrag.IsSet() || p.eligibleForClick;
    GameObject* hit = RaycastAt(position);
    p.pointerCurrentRaycast = Handle<GameObject>(hit);
    HandleEnterExit(p, hit);
    if (!pressed) return;
    GameObject* drag = p.pointerDrag.TryGet();
    if (!drag) return;
    if (!p.dragging) {
        const float threshold = ThresholdPixels(drag);
        // Distance is taken from the press point, not the last move, so many small steps can also
        // reach the threshold.
        const bool far = (position - p.pressPosition).Length() >= threshold;
        if (!p.useDragThreshold || far) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
            p.dragging = true;
        }
    }
    if (p.dragging) {
        // A drag cancels the press: no click follows.
        if (GameObject* press = p.pointerPress.TryGet(); press && press != drag) {
            // An object that is both press and drag target skips this and gets its up on release;
            // clearing eligibleForClick below still stops its click.
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
            p.pointerPress.Reset();
        }
        p.eligibleForClick = false;
        // Looked up again because OnBeginDrag may have destroyed the drag target.
        if (GameObject* d = p.pointerDrag.TryGet())
            ExecuteEvents::Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(p); });
    }
}

// The order is up, click, end of drag, reset, then hover. The reset comes late because the end of
// the drag depends on dragging and pointerDrag, and handlers can still read the press state from
// the event data.
void EventSystem::Up(PointerEventData& p, Vec2 position, bool touch) {
    p.delta = position - p.position;
    p.position = position;
    GameObject* hit = RaycastAt(position);
    p.pointerCurrentRaycast = Handle<GameObject>(hit);
    if (GameObject* press = p.pointerPress.TryGet())
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // Fetched again after OnPointerUp, which may have destroyed the object. A click needs the
    // release to lead to the same object that took the press.
    GameObject* press = p.pointerPress.TryGet();
    if (press && press == clickHandler && p.eligibleForClick) {
        ++p.clickCount;
        // The click handler may destroy its own object, so listeners are told only if the handle
        // still finds it.
        Handle<GameObject> keep(press);
        ExecuteEvents::Execute<IPointerClickHandler>(press,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
        if (GameObject* clicked = keep.TryGet()) _onClick.Invoke(*clicked);
    }
    if (GameObject* drag = p.pointerDrag.TryGet(); drag && p.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    p.eligibleForClick = false;
    p.dragging = false;
    p.pointerPress.Reset();
    p.rawPointerPress.Reset();
    p.pointerDrag.Reset();
    // A finger that lifts leaves whatever it was over; the mouse stays where it is.
    HandleEnterExit(p, touch ? nullptr : hit);
}

void EventSystem::Wheel(Vec2 position, Vec2 delta) {
    // The wheel borrows the mouse's record but leaves its hover and press state alone; scrollDelta
    // is cleared afterwards so later events do not carry it.
    PointerEventData& p = PointerData(-1);
    p.position = position;
    p.scrollDelta = delta;
    GameObject* hit = RaycastAt(position);
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(p); });
    p.scrollDelta = {};
}

}  // namespace engine
