#pragma once
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/ReferenceRemap.h"
#include "frame/core/IModel.h"
#include "frame/ui/BaseAnimationElement.h"

namespace frame {

// The base of every screen view: a canvas group on the view's own object switches drawing and input,
// and an optional animation element plays when the view shows and hides.
class BaseScreenView : public engine::Component, public IView {
public:
    BaseScreenView() = default;
    BaseScreenView(const BaseScreenView& other)
        : engine::Component(other), animationElement(other.animationElement) {}

    // Optional: without one, Show and Hide complete in the frame they are called.
    engine::Handle<BaseAnimationElement> animationElement;

    void Awake() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override { remap(animationElement); }

    // Alpha, raycast blocking, interactivity and the object's activity follow isActive.
    void SetActive(bool isActive);
    // Deactivates the view's object without touching its canvas group.
    void HideInstantly();

    // Activates the view, stretches it over its parent, then plays the show animation.
    virtual engine::Task<void> Show();
    // Plays the hide animation, then deactivates the view.
    virtual engine::Task<void> Hide();
    // Destroys the view's object with everything under it.
    void Dispose() override;

protected:
    engine::CanvasGroup& canvasGroup();

private:
    static engine::Task<void> ShowAsync(engine::Handle<BaseScreenView> self);
    static engine::Task<void> HideAsync(engine::Handle<BaseScreenView> self);

    engine::Handle<engine::CanvasGroup> _canvasGroup;
};

}  // namespace frame
