/*
 * Feeds synthetic input into the event system's queue and remembers which objects reacted to it.
 * Click and press listeners store handles as the events are raised, while the drag handle is taken
 * when a release is injected. The Take methods hand out such a record once and clear it, so a
 * driver injects, lets the input be handled, then takes. The widget reads keep no state.
 */
#include "engine/automation/UiAutomationBridge.h"

#include "engine/render/RichText.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

UiAutomationBridge::UiAutomationBridge(EventSystem& events) : _events(events) {
    _clickListener =
        _events.OnClick().Subscribe([this](GameObject& clicked) { _clicked = Handle<GameObject>(&clicked); });
    _pressListener =
        _events.OnPress().Subscribe([this](GameObject* hit) { _pressed = Handle<GameObject>(hit); });
}

void UiAutomationBridge::InjectPointer(const PlatformEvent& event) {
    // The release ends the drag state, so what was being dragged is read before it is queued.
    if (event.type == PlatformEventType::PointerUp)
        if (const PointerEventData* pointer = _events.Pointer(event.pointerId); pointer && pointer->dragging)
            if (GameObject* drag = pointer->pointerDrag.TryGet()) _dragged = Handle<GameObject>(drag);
    _events.Enqueue(event);
}

void UiAutomationBridge::InjectInput(const PlatformEvent& event) {
    _events.Enqueue(event);
}

// The select handler found for the object gets the focus, which need not be the object itself. The
// selection is read back afterwards, so a selection that did not hold is reported as false.
bool UiAutomationBridge::Focus(GameObject& object) {
    GameObject* field = ExecuteEvents::GetEventHandler<ISelectHandler>(&object);
    if (!field) return false;
    _events.SetSelectedGameObject(field);
    return _events.selectedGameObject() == field;
}

GameObject* UiAutomationBridge::TakeClickReceiver() {
    GameObject* receiver = _clicked.TryGet();
    // A click wins over a press. Both records are cleared below, so an old press cannot answer for
    // a later tap.
    if (!receiver) receiver = _pressed.TryGet();
    _clicked.Reset();
    _pressed.Reset();
    return receiver;
}

GameObject* UiAutomationBridge::TakeDragReceiver() {
    GameObject* receiver = _dragged.TryGet();
    _dragged.Reset();
    return receiver;
}

std::optional<std::string> UiAutomationBridge::VisibleText(const GameObject& object) const {
    // An active input field answers first and its text is returned as it is, without tag
    // stripping. A disabled one falls through to the text widget.
    if (auto field = object.GetComponent<InputField>(); field && field->isActiveAndEnabled())
        return field->text();
    auto text = object.GetComponent<Text>();
    if (!text || !text->isActiveAndEnabled()) return std::nullopt;
    return text->supportRichText() ? RichText::StripTags(text->text()) : text->text();
}

std::optional<bool> UiAutomationBridge::ToggleState(const GameObject& object) const {
    if (auto toggle = object.GetComponent<Toggle>()) return toggle->isOn();
    return std::nullopt;
}

std::optional<AutomationScrollView> UiAutomationBridge::EnclosingScrollView(const GameObject& object) const {
    // Starts at the parent and passes over inactive scroll views, so an outer active one can still
    // be found.
    for (GameObject* o = object.parent(); o; o = o->parent()) {
        auto scroll = o->GetComponent<ScrollRect>();
        if (!scroll || !scroll->isActiveAndEnabled()) continue;
        // A scroll view with no viewport set is measured by its own rectangle.
        const RectTransform* view = scroll->viewport() ? scroll->viewport().TryGet() : &o->rectTransform();
        return AutomationScrollView{o, view->WorldRect(), scroll->horizontal(), scroll->vertical()};
    }
    return std::nullopt;
}

}  // namespace engine
