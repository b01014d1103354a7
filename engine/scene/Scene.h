#pragma once
// The scene: owns the root objects and the stored templates, drives every component's lifecycle
// from the main loop's phases, copies templates and destroys objects at the end of the frame.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

namespace engine {

class MainLoop;

class Scene {
public:
    // With a loop, the scene hooks itself into its Update, LateUpdate and Destroy phases.
    explicit Scene(MainLoop* loop = nullptr, Vec2 screenSize = {1080.f, 1920.f});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new active object under the parent (or as a root), last among its siblings.
    Handle<GameObject> CreateGameObject(const std::string& name, GameObject* parent = nullptr);
    // A stored template: kept by the scene but never active, updated or drawn; copy it with Instantiate.
    Handle<GameObject> CreateTemplate(const std::string& name);

    // A deep copy of the original (components, children, values) as the parent's last child. The hook
    // runs on the copy before any of its components wakes (the container injects there).
    Handle<GameObject> Instantiate(const GameObject& original, GameObject* parent = nullptr,
                                   const std::function<void(GameObject&)>& beforeActivation = {});
    // The same, answering the copy's counterpart of the component.
    template <class T>
    Handle<T> Instantiate(const T& component, GameObject* parent = nullptr,
                          const std::function<void(GameObject&)>& beforeActivation = {}) {
        const SceneObject* original = &component;
        Handle<GameObject> copy = Instantiate(component.gameObject(), parent, beforeActivation);
        return Handle<T>(dynamic_cast<T*>(_lastRemapFind(original)));
    }

    // Destroys the object with its subtree, or one component, at the end of the current frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Runs pending destruction now (the Destroy phase does this each frame).
    void ProcessDestroyed();

    // One frame's component work (the loop's phases call these).
    void RunUpdate();
    void RunLateUpdate();

    const std::vector<std::shared_ptr<GameObject>>& Roots() const { return _roots; }
    // The first active object, in hierarchy order, whose name equals the selector, or whose path
    // ends with it when the selector holds "/".
    GameObject* Find(const std::string& selector) const;

    Vec2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vec2 size);

    // Bumped by any change of layout input; cached rectangles compare against it.
    unsigned long long LayoutVersion() const { return _layoutVersion; }
    void BumpLayoutVersion() { ++_layoutVersion; }

    // The set or order of running components changed; the next frame collects them again.
    void MarkComponentsDirty() { _componentsDirty = true; }

    // Raised after an object was added, moved, activated, deactivated or removed.
    Event<>& OnHierarchyChanged() { return _hierarchyChanged; }

private:
    friend class GameObject;
    SceneObject* _lastRemapFind(const SceneObject* original) const;

    std::shared_ptr<GameObject> MakeObject(const std::string& name);
    std::shared_ptr<GameObject> CloneTree(const GameObject& original, class ReferenceRemap& remap,
                                          std::vector<GameObject*>& made);
    void CollectActive(const GameObject& object);
    void CollectRunning();
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);

    MainLoop* _loop;
    Connections _phaseHandlers;
    std::vector<std::shared_ptr<GameObject>> _roots;
    std::vector<std::shared_ptr<GameObject>> _templates;
    std::vector<std::weak_ptr<SceneObject>> _pendingDestroy;
    // The running components in hierarchy order, collected again only after a change: a steady frame
    // neither walks the tree nor allocates.
    std::vector<Component*> _frameComponents;
    bool _componentsDirty = true;
    std::unique_ptr<class ReferenceRemap> _lastRemap;
    Vec2 _screenSize;
    unsigned long long _layoutVersion = 1;
    Event<> _hierarchyChanged;
    bool _tearingDown = false;
};

}  // namespace engine
