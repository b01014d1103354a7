#include "engine/automation/AutomationFinder.h"

#include "engine/automation/IAutomationUi.h"
#include "engine/scene/Scene.h"

namespace engine {

bool AutomationFinder::NameMatches(const GameObject& object, const std::string& selector) {
    if (selector.find('/') == std::string::npos) return object.name() == selector;
    const std::string path = object.Path();
    if (path.size() < selector.size()) return false;
    if (path.compare(path.size() - selector.size(), selector.size(), selector) != 0) return false;
    return path.size() == selector.size() || path[path.size() - selector.size() - 1] == '/' ||
           selector.front() == '/';
}

bool AutomationFinder::Matches(const GameObject& object, const AutomationSelector& selector) const {
    if (!selector.text) return NameMatches(object, selector.target);
    if (!_ui) return false;
    const auto text = _ui->VisibleText(object);
    return text && *text == *selector.text;
}

GameObject* AutomationFinder::FindIn(GameObject& object, const AutomationSelector& selector,
                                     bool includeInactive) const {
    if (!includeInactive && !object.activeInHierarchy()) return nullptr;
    if (Matches(object, selector)) return &object;
    for (const auto& child : object.children())
        if (GameObject* found = FindIn(*child, selector, includeInactive)) return found;
    return nullptr;
}

GameObject* AutomationFinder::Find(const AutomationSelector& selector, bool includeInactive) const {
    if (selector.empty()) return nullptr;
    for (const auto& root : _scene.Roots())
        if (GameObject* found = FindIn(*root, selector, false)) return found;
    if (!includeInactive) return nullptr;
    for (const auto& root : _scene.Roots())
        if (GameObject* found = FindIn(*root, selector, true)) return found;
    return nullptr;
}

namespace {
template <class Read>
auto FirstInTree(const GameObject& object, const Read& read) -> decltype(read(object)) {
    if (auto value = read(object)) return value;
    for (const auto& child : object.children()) {
        if (!child->activeInHierarchy()) continue;
        if (auto value = FirstInTree(*child, read)) return value;
    }
    return std::nullopt;
}
}  // namespace

std::optional<std::string> AutomationFinder::TextOf(const GameObject& object) const {
    if (!_ui) return std::nullopt;
    return FirstInTree(object, [this](const GameObject& o) { return _ui->VisibleText(o); });
}

std::optional<bool> AutomationFinder::ToggleOf(const GameObject& object) const {
    if (!_ui) return std::nullopt;
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto state = _ui->ToggleState(*o)) return state;
    return std::nullopt;
}

}  // namespace engine
