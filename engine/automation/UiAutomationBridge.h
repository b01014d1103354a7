#pragma once
// Connects the automation driver to the interface layer: synthetic pointer events go into the
// event system's queue (handled in the next input phase, like real input), and widget reads come
// from the text, toggle and scroll view widgets.

#include "engine/automation/IAutomationUi.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace engine {

class EventSystem;

class UiAutomationBridge final : public IAutomationUi {
public:
    // The event system must outlive the bridge.
    explicit UiAutomationBridge(EventSystem& events);
    UiAutomationBridge(const UiAutomationBridge&) = delete;
    UiAutomationBridge& operator=(const UiAutomationBridge&) = delete;

    void InjectPointer(const PlatformEvent& event) override;
    void InjectInput(const PlatformEvent& event) override;
    bool Focus(GameObject& object) override;
    // The clicked object; when nothing took the click, the object the press hit (null over nothing).
    GameObject* TakeClickReceiver() override;
    GameObject* TakeDragReceiver() override;

    std::optional<std::string> VisibleText(const GameObject& object) const override;
    std::optional<bool> ToggleState(const GameObject& object) const override;
    std::optional<AutomationScrollView> EnclosingScrollView(const GameObject& object) const override;

private:
    EventSystem& _events;
    Connection _clickListener;
    Connection _pressListener;
    Handle<GameObject> _clicked;
    Handle<GameObject> _pressed;
    Handle<GameObject> _dragged;
};

}  // namespace engine
