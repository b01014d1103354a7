/*
 * Fades or blocks a whole branch of the object tree. The setters store a changed value and notify
 * the components below, while the Effective functions keep no cache and walk from the object up
 * through its parents on each call. Disabled groups are skipped in that walk, along with their
 * wish to ignore parents.
 */
#include "engine/scene/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    // Clamped before the comparison, so setting 1.5 on a group already at 1 sends no notice.
    if (alpha < 0.f) alpha = 0.f;
    if (alpha > 1.f) alpha = 1.f;
    if (_alpha == alpha) return;
    _alpha = alpha;
    NotifySubtree();
}

void CanvasGroup::SetInteractable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    NotifySubtree();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (_blocksRaycasts == value) return;
    _blocksRaycasts = value;
    NotifySubtree();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (_ignoreParentGroups == value) return;
    _ignoreParentGroups = value;
    NotifySubtree();
}

void CanvasGroup::NotifySubtree() {
    // An inactive group notifies nobody, but the new value is already stored.
    if (!isActiveAndEnabled()) return;
    for (auto& c : gameObject().GetComponentsInChildren<Component>(false))
        if (c) c->OnCanvasGroupChanged();
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.f;
    for (const GameObject* o = &object; o; o = o->parent()) {
        auto group = o->GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        alpha *= group->_alpha;
        // The group's own alpha is already included: 0.5 here and 0.4 above give 0.5, not 0.2.
        if (group->_ignoreParentGroups) break;
    }
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        auto group = o->GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        // Tested before _ignoreParentGroups, which therefore cannot lift the group's own false.
        if (!group->_interactable) return false;
        if (group->_ignoreParentGroups) break;
    }
    return true;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        auto group = o->GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        if (!group->_blocksRaycasts) return false;
        if (group->_ignoreParentGroups) break;
    }
    return true;
}

}  // namespace engine
