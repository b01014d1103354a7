/*
 * Keeps the scene tree consistent while objects are moved, reordered, switched on or off, given
 * components and destroyed. Parents hold their children, and objects their components, by shared
 * pointer, while the links upward are raw. Sibling operations on an object without a parent work
 * on the scene's root list instead. Moves and activity changes update links and flags first and
 * only then call components and listeners, so callbacks see the new state.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    if (IsDestroyed() || !_inScene) return false;
    for (const GameObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActivationTree();
    _scene->BumpLayoutVersion();
    _scene->_hierarchyChanged.Invoke();
}

void GameObject::RefreshActivationTree() {
    // Copies: an OnEnable/OnDisable may add components or children.
    auto components = _components;
    for (auto& c : components) c->RefreshActivation();
    // Copied only after the components ran, so children they added are visited too; the copy also
    // keeps each child alive during the callbacks.
    auto children = _children;
    for (auto& child : children) child->RefreshActivationTree();
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw ArgumentError("Child index out of range.");
    return _children[index].get();
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    // Starts at the parent, so an object is not its own child; SetParent tests that case
    // separately.
    for (const GameObject* o = _parent; o; o = o->_parent)
        if (o == &ancestor) return true;
    return false;
}

void GameObject::RemoveChild(GameObject* child) {
    std::erase_if(_children, [child](const auto& c) { return c.get() == child; });
}

void GameObject::SetParent(GameObject* parent) {
    // A stored template may have no parent either, so null is a no-op only for an object already
    // in the scene; otherwise it moves the template to the roots.
    if (parent == _parent && (parent || _inScene)) return;
    // Either case would close a loop, and walks up through _parent would never end.
    if (parent && (parent == this || parent->IsChildOf(*this)))
        throw ArgumentError("An object cannot become a child of itself or of its descendants.");
    if (parent && &parent->scene() != _scene)
        throw ArgumentError("Objects of different scenes cannot be joined.");

    // Keeps the object alive between leaving the old list and entering the new one, as the erased
    // entry may be its last owner.
    std::shared_ptr<GameObject> self = std::static_pointer_cast<GameObject>(shared_from_this());
    GameObject* oldParent = _parent;
    if (oldParent)
        oldParent->RemoveChild(this);
    else
        std::erase_if(_scene->_roots, [this](const auto& r) { return r.get() == this; });

    _parent = parent;
    if (parent) {
        parent->_children.push_back(self);
        _inScene = parent->_inScene;
    } else {
        _scene->_roots.push_back(self);
        _inScene = true;
    }
    // Stored templates propagate their "not in scene" mark to everything below them.
    std::vector<GameObject*> stack{this};
    // activeInHierarchy reads each object's own flag, so the whole subtree is updated before the
    // callbacks below can ask.
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        for (auto& child : o->_children) {
            child->_inScene = _inScene;
            stack.push_back(child.get());
        }
    }

    _scene->BumpLayoutVersion();
    NotifyParentChanged();
    if (oldParent) oldParent->NotifyChildrenChanged();
    if (parent) parent->NotifyChildrenChanged();
    RefreshActivationTree();
    _scene->_hierarchyChanged.Invoke();
}

int GameObject::GetSiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : _scene->_roots;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    const int current = GetSiblingIndex();
    // True only for an empty list, where the clamp below would get an upper bound of -1.
    if (current >= static_cast<int>(siblings.size())) return;
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == current) return;
    auto self = siblings[current];
    siblings.erase(siblings.begin() + current);
    // The index is the final position, counted after the removal: in A, B, C, D, moving A to 2
    // leaves B, C, D and then gives B, C, A, D.
    siblings.insert(siblings.begin() + index, self);
    _scene->BumpLayoutVersion();
    _scene->MarkComponentsDirty();
    if (_parent) _parent->NotifyChildrenChanged();
    _scene->_hierarchyChanged.Invoke();
}

void GameObject::SetAsLastSibling() {
    // SetSiblingIndex clamps this to the last position.
    SetSiblingIndex(1 << 30);
}
void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Goes down one name at a time into the first live child that matches, without backtracking: for
// "a/b" with two children named a, only the first is searched for b.
GameObject* GameObject::Find(const std::string& path) const {
    const GameObject* current = this;
    std::size_t start = 0;
    while (current && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const GameObject* next = nullptr;
        for (const auto& child : current->_children)
            if (!child->IsDestroyed() && child->_name == part) {
                next = child.get();
                break;
            }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(current == this ? nullptr : current);
}

std::string GameObject::Path() const {
    std::string path = _name;
    for (const GameObject* o = _parent; o; o = o->_parent) path = o->_name + "/" + path;
    return path;
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    if (IsDestroyed()) throw MissingReference("Cannot add a component to a destroyed object.");
    // fields() stays empty until a table is adopted, so this comes before activation.
    component->AdoptFields();
    component->_gameObject = this;
    if (auto* rect = dynamic_cast<RectTransform*>(component.get())) {
        if (_rectTransform) throw InvalidOperation("An object has exactly one RectTransform.");
        _rectTransform = rect;
    }
    Component* raw = component.get();
    _components.push_back(std::move(component));
    // Runs last, so callbacks already find the component in the object's list and can reach their
    // owner.
    raw->RefreshActivation();
}

void GameObject::NotifyChildrenChanged() {
    // The copy lets a callback add components, and keeps one destroyed by an earlier callback in
    // memory so that it can be tested and skipped.
    auto components = _components;
    for (auto& c : components)
        if (!c->IsDestroyed()) c->OnTransformChildrenChanged();
}

void GameObject::NotifyParentChanged() {
    auto components = _components;
    for (auto& c : components)
        if (!c->IsDestroyed()) c->OnTransformParentChanged();
}

void GameObject::MarkTreeDestroyed() {
    for (auto& child : _children) child->MarkTreeDestroyed();
    // Children first, then this object's components, then the object itself.
    for (auto it = _components.rbegin(); it != _components.rend(); ++it)
        if (!(*it)->IsDestroyed()) (*it)->Detach();
    // Marked last, so the object does not yet count as destroyed while its components detach.
    MarkDestroyed();
}

}  // namespace engine
