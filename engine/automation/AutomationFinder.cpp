/*
 * Answers selectors by walking each root's tree depth first, a parent before its children, and
 * testing every visited object. Find and FindAll share that walk in CollectIn and differ in how
 * many matches they ask for and in their use of inactive objects. TextOf searches down from an
 * object and ToggleOf up. With no UI interface, text selectors match nothing and both of these
 * return nullopt.
 */
#include "engine/automation/AutomationFinder.h"

#include "engine/automation/IAutomationUi.h"
#include "engine/scene/Scene.h"

#include <cstdint>

namespace engine {

bool AutomationFinder::NameMatches(const GameObject& object, const std::string& selector) {
    if (selector.find('/') == std::string::npos) return object.name() == selector;
    const std::string path = object.Path();
    if (path.size() < selector.size()) return false;
    if (path.compare(path.size() - selector.size(), selector.size(), selector) != 0) return false;
    // The match must start at a path segment: "Menu/Play" fits "Root/Menu/Play" but not
    // "Root/MainMenu/Play". A selector that starts with "/" brings its own boundary.
    return path.size() == selector.size() || path[path.size() - selector.size() - 1] == '/' ||
           selector.front() == '/';
}

bool AutomationFinder::Matches(const GameObject& object, const AutomationSelector& selector) const {
    if (!selector.text) return NameMatches(object, selector.target);
    if (!_ui) return false;
    const auto text = _ui->VisibleText(object);
    return text && *text == *selector.text;
}

void AutomationFinder::CollectIn(GameObject& object, const AutomationSelector& selector, bool includeInactive,
                                 std::vector<GameObject*>& out, std::size_t enough) const {
    if (out.size() >= enough) return;
    // Skips the whole subtree, not just this object.
    if (!includeInactive && !object.activeInHierarchy()) return;
    if (Matches(object, selector)) out.push_back(&object);
    for (const auto& child : object.children()) CollectIn(*child, selector, includeInactive, out, enough);
}

std::vector<GameObject*> AutomationFinder::FindAll(const AutomationSelector& selector) const {
    std::vector<GameObject*> out;
    if (selector.empty()) return out;
    for (const auto& root : _scene.Roots()) CollectIn(*root, selector, false, out, SIZE_MAX);
    return out;
}

GameObject* AutomationFinder::Find(const AutomationSelector& selector, bool includeInactive) const {
    if (selector.empty()) return nullptr;
    // Index 2 needs three matches, so the walk can stop at the third, which is then the last
    // element.
    const std::size_t enough = static_cast<std::size_t>(selector.index) + 1;
    std::vector<GameObject*> found;
    for (const auto& root : _scene.Roots()) CollectIn(*root, selector, false, found, enough);
    if (found.size() == enough) return found.back();
    if (!includeInactive) return nullptr;
    // Inactive matches come after the active ones.
    std::vector<GameObject*> all;
    // This walk needs no limit, because it meets the active matches again and they are filtered
    // out below. With two active matches, index 3 gives the second inactive one.
    for (const auto& root : _scene.Roots()) CollectIn(*root, selector, true, all, SIZE_MAX);
    for (GameObject* object : all)
        if (!object->activeInHierarchy()) found.push_back(object);
    return found.size() >= enough ? found[enough - 1] : nullptr;
}

namespace {
template <class Read>
auto FirstInTree(const GameObject& object, const Read& read) -> decltype(read(object)) {
    // The starting object is read even when inactive; only descendants are filtered.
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
