#pragma once
// Fades and gates a subtree: its alpha multiplies into every descendant's colour; interactable and
// blocksRaycasts are inherited (false anywhere above wins) unless a group ignores its parents.

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"

namespace engine {

class CanvasGroup final : public ComponentT<CanvasGroup> {
public:
    float alpha() const { return _alpha; }
    bool interactable() const { return _interactable; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }

    void SetAlpha(float alpha);
    void SetInteractable(bool value);
    void SetBlocksRaycasts(bool value);
    void SetIgnoreParentGroups(bool value);

    // The product of the alphas of the groups on the object and its ancestors.
    static float EffectiveAlpha(const GameObject& object);
    static bool EffectiveInteractable(const GameObject& object);
    static bool EffectiveBlocksRaycasts(const GameObject& object);

private:
    void NotifySubtree();

    Value<float> _alpha{this, "alpha", 1.f};
    Value<bool> _interactable{this, "interactable", true};
    Value<bool> _blocksRaycasts{this, "blocksRaycasts", true};
    Value<bool> _ignoreParentGroups{this, "ignoreParentGroups", false};
};

}  // namespace engine
