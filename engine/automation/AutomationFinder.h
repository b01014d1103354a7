#pragma once
// Resolves automation selectors against the scene: the first object in hierarchy order whose name
// equals the selector (or whose path ends with it when the selector holds "/"), or whose own text
// widget shows the selected text.

#include <optional>
#include <string>
#include <vector>

#include "engine/automation/AutomationCommand.h"

namespace engine {

class GameObject;
class Scene;
class IAutomationUi;

class AutomationFinder {
public:
    AutomationFinder(const Scene& scene, const IAutomationUi* ui) : _scene(scene), _ui(ui) {}

    // The selector's index-th match: active objects only, unless includeInactive (then active
    // matches still come first).
    GameObject* Find(const AutomationSelector& selector, bool includeInactive = false) const;
    // Every active match, in hierarchy order.
    std::vector<GameObject*> FindAll(const AutomationSelector& selector) const;

    // The object's text, or the first active descendant's (a button's label).
    std::optional<std::string> TextOf(const GameObject& object) const;
    // The object's toggle state, else the nearest ancestor's (a toggle's label).
    std::optional<bool> ToggleOf(const GameObject& object) const;

    static bool NameMatches(const GameObject& object, const std::string& selector);

private:
    void CollectIn(GameObject& object, const AutomationSelector& selector, bool includeInactive,
                   std::vector<GameObject*>& out, std::size_t enough) const;
    bool Matches(const GameObject& object, const AutomationSelector& selector) const;

    const Scene& _scene;
    const IAutomationUi* _ui;
};

}  // namespace engine
