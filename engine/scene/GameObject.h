#pragma once
// An object of the scene tree: a name, an active flag, ordered children and components. Every
// object has a RectTransform (the interface is all this engine draws).

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Scene;
class RectTransform;

class GameObject final : public SceneObject {
public:
    // Use Scene::CreateGameObject; objects are made by their scene.
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Scene& scene() const { return *_scene; }

    bool activeSelf() const { return _activeSelf; }
    // Active itself, every ancestor active, and part of the scene (not a stored template).
    bool activeInHierarchy() const;
    void SetActive(bool active);

    GameObject* parent() const { return _parent; }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    GameObject* GetChild(int index) const;
    // Moves the object under another parent (or to the scene's roots with null), as its last child.
    void SetParent(GameObject* parent);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const GameObject& ancestor) const;

    // A child found by name or by a path of names joined with "/"; null when there is none.
    GameObject* Find(const std::string& path) const;
    // Names from the root down, joined with "/".
    std::string Path() const;

    RectTransform& rectTransform() const { return *_rectTransform; }

    template <class T, class... Args>
    Handle<T> AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return Handle<T>(raw);
    }

    template <class T>
    Handle<T> GetComponent() const {
        for (const auto& c : _components)
            if (!c->IsDestroyed())
                if (auto* match = dynamic_cast<T*>(c.get())) return Handle<T>(match);
        return {};
    }

    template <class T, class... Args>
    Handle<T> GetOrAddComponent(Args&&... args) {
        if (auto existing = GetComponent<T>()) return existing;
        return AddComponent<T>(std::forward<Args>(args)...);
    }

    // This object's component or the nearest ancestor's.
    template <class T>
    Handle<T> GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->_parent)
            if (auto found = o->GetComponent<T>()) return found;
        return {};
    }

    // This object's components of the type and those of its descendants, in hierarchy order.
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = true) const {
        std::vector<Handle<T>> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }

    const std::vector<std::shared_ptr<Component>>& components() const { return _components; }

private:
    friend class Scene;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<Handle<T>>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : _components)
            if (!c->IsDestroyed())
                if (auto* match = dynamic_cast<T*>(c.get())) out.push_back(Handle<T>(match));
        for (const auto& child : _children) child->CollectInChildren<T>(out, includeInactive);
    }

    void Attach(std::shared_ptr<Component> component);
    void RefreshActivationTree();
    void RemoveChild(GameObject* child);
    void NotifyChildrenChanged();
    void NotifyParentChanged();
    void MarkTreeDestroyed();

    Scene* _scene;
    std::string _name;
    bool _activeSelf = true;
    bool _inScene = false;  // false for stored templates, which never run
    GameObject* _parent = nullptr;
    std::vector<std::shared_ptr<GameObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;
    RectTransform* _rectTransform = nullptr;
};

}  // namespace engine
