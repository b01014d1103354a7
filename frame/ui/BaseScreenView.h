#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "frame/core/IModel.h"
#include "frame/ui/BaseAnimationElement.h"

namespace frame {

// The base of every screen view: a canvas group on the view's own object switches drawing and input,
// and an optional animation element plays when the view shows and hides. The view's listeners are
// connections that Dispose (or RemoveEventListeners) drops together.
class BaseScreenView : public engine::Component, public IView {
public:
    // Optional: without one, Show and Hide complete in the frame they are called.
    engine::Ref<BaseAnimationElement> animationElement{this, "animationElement"};

    void Awake() override;

    // Alpha, raycast blocking, interactivity and the object's activity follow isActive.
    void SetActive(bool isActive);
    // Deactivates the view's object without touching its canvas group.
    void HideInstantly();

    // Activates the view, stretches it over its parent, then plays the show animation.
    virtual engine::Task<void> Show();
    // Plays the hide animation, then deactivates the view.
    virtual engine::Task<void> Hide();
    // Drops the listeners and destroys the view's object with everything under it.
    void Dispose() override;

    // Drops every listener the view added.
    void RemoveEventListeners() { _connections.Clear(); }

protected:
    engine::CanvasGroup& canvasGroup();

    // Subscribes a handler to a widget. A missing widget is skipped, and so is an optional one whose
    // object is inactive (the template leaves it out).
    void Listen(const engine::Widget<engine::Button>& button, std::function<void()> handler);
    void Listen(const engine::Widget<engine::Toggle>& toggle, std::function<void(bool)> handler);
    // Any other event the view should listen to for its life.
    template <class... Args>
    void Listen(engine::Event<Args...>& event, std::function<void(Args...)> handler) {
        _connections.Add(event.Subscribe(std::move(handler)));
    }

private:
    static engine::Task<void> ShowAsync(engine::Handle<BaseScreenView> self);
    static engine::Task<void> HideAsync(engine::Handle<BaseScreenView> self);

    engine::Handle<engine::CanvasGroup> _canvasGroup{};
    engine::Connections _connections{};
};

}  // namespace frame
