/*
 * Builds and copies object trees, runs their components once per phase and removes what was queued
 * for destruction. Update and LateUpdate share a flat list of component pointers, gathered again
 * when it is marked dirty. Destroy only queues, and ProcessDestroyed later does the removal, so
 * objects do not vanish under a running phase. Changes to the tree or the screen size also bump
 * the layout version that the rectangles' caches compare against.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/ReferenceRemap.h"

namespace engine {

Scene::Scene(MainLoop* loop, Vec2 screenSize) : _loop(loop), _screenSize(screenSize) {
    if (_loop) {
        // The callbacks capture this, so their connections are kept in _phaseHandlers and must not
        // outlive the scene.
        _phaseHandlers.Add(_loop->AddPhaseHandler(FramePhase::Update, [this] { RunUpdate(); }));
        _phaseHandlers.Add(_loop->AddPhaseHandler(FramePhase::LateUpdate, [this] { RunLateUpdate(); }));
        _phaseHandlers.Add(_loop->AddPhaseHandler(FramePhase::Destroy, [this] { ProcessDestroyed(); }));
    }
}

Scene::~Scene() {
    _tearingDown = true;
    // The loop's callbacks go first, so no phase can enter a scene that is half torn down. The
    // copied root list below keeps the iteration valid and the roots alive even if _roots changes
    // meanwhile.
    _phaseHandlers.Clear();
    // Everything still alive is destroyed with the scene, so handles read as absent afterwards.
    auto roots = _roots;
    for (auto& root : roots) root->MarkTreeDestroyed();
    for (auto& t : _templates) t->MarkTreeDestroyed();
}

// Every object made here gets a RectTransform, which the layout code relies on when it asks a
// parent for its rectangle without a check.
std::shared_ptr<GameObject> Scene::MakeObject(const std::string& name) {
    auto object = std::make_shared<GameObject>(*this, name);
    object->Attach(std::make_shared<RectTransform>());
    return object;
}

Handle<GameObject> Scene::CreateGameObject(const std::string& name, GameObject* parent) {
    auto object = MakeObject(name);
    object->_inScene = false;
    object->SetParent(parent);
    if (!parent) object->_inScene = true;
    object->RefreshActivationTree();
    return Handle<GameObject>(object.get());
}

Handle<GameObject> Scene::CreateTemplate(const std::string& name) {
    auto object = MakeObject(name);
    // Templates are held outside _roots, and both component collection and Find start from _roots,
    // so neither reaches them.
    object->_inScene = false;
    _templates.push_back(object);
    return Handle<GameObject>(object.get());
}

// Copies depth first, skipping destroyed components and children, and records each original with
// its copy. References inside the clones are not redirected here, because their targets may not be
// copied yet. The caller links the returned object to its parent.
std::shared_ptr<GameObject> Scene::CloneTree(const GameObject& original, ReferenceRemap& remap,
                                             std::vector<GameObject*>& made) {
    auto copy = std::make_shared<GameObject>(*this, original._name);
    copy->_activeSelf = original._activeSelf;
    remap.Add(&original, copy);
    made.push_back(copy.get());
    for (const auto& component : original._components) {
        if (component->IsDestroyed()) continue;
        auto cloned = component->Clone();
        // Components are wired by hand instead of through Attach, so the object's _rectTransform
        // pointer has to be filled here too.
        cloned->_gameObject = copy.get();
        if (auto* rect = dynamic_cast<RectTransform*>(cloned.get())) copy->_rectTransform = rect;
        remap.Add(component.get(), cloned);
        copy->_components.push_back(std::move(cloned));
    }
    for (const auto& child : original._children) {
        if (child->IsDestroyed()) continue;
        auto childCopy = CloneTree(*child, remap, made);
        childCopy->_parent = copy.get();
        copy->_children.push_back(std::move(childCopy));
    }
    return copy;
}

Handle<GameObject> Scene::Instantiate(const GameObject& original, GameObject* parent,
                                      const std::function<void(GameObject&)>& beforeActivation) {
    if (original.IsDestroyed()) throw MissingReference("Cannot copy a destroyed object.");
    auto remap = std::make_unique<ReferenceRemap>();
    std::vector<GameObject*> made;
    auto copy = CloneTree(original, *remap, made);
    // This pass needs the complete map: a component on the first child may refer to the second
    // child, which was copied after it.
    for (GameObject* object : made)
        for (auto& component : object->_components) component->RemapReferences(*remap);

    // Attach without waking anything, run the hook, then wake the copy in hierarchy order.
    const bool wasActive = copy->_activeSelf;
    copy->_activeSelf = false;
    copy->SetParent(parent);
    if (beforeActivation) beforeActivation(*copy);
    // The original's own flag is put back after the hook, and a copy of an inactive original gets
    // no activation refresh.
    copy->_activeSelf = wasActive;
    if (wasActive) copy->RefreshActivationTree();
    BumpLayoutVersion();
    // Stored last, because the hook or a waking component may call Instantiate itself and leave
    // its own map here. The component overload reads this map right after the call returns. The
    // map also shares ownership of the copies until the next Instantiate replaces it.
    _lastRemap = std::move(remap);
    return Handle<GameObject>(copy.get());
}

SceneObject* Scene::_lastRemapFind(const SceneObject* original) const {
    return _lastRemap ? _lastRemap->Find(original) : nullptr;
}

void Scene::Destroy(GameObject& object) {
    if (object.IsDestroyed()) return;
    // The queue holds weak pointers and may contain the same object twice; ProcessDestroyed skips
    // entries that are gone or already destroyed.
    _pendingDestroy.push_back(object.weak_from_this());
}

void Scene::Destroy(Component& component) {
    if (component.IsDestroyed()) return;
    if (dynamic_cast<RectTransform*>(&component))
        throw InvalidOperation("A RectTransform cannot be removed.");
    _pendingDestroy.push_back(component.weak_from_this());
}

void Scene::ProcessDestroyed() {
    // Each batch is moved out before it runs, so a Destroy call made during destruction appends to
    // a fresh queue instead of the vector being iterated. The outer loop repeats until nothing new
    // was queued, all within the same call.
    while (!_pendingDestroy.empty()) {
        auto pending = std::move(_pendingDestroy);
        _pendingDestroy.clear();
        for (auto& weak : pending) {
            auto object = weak.lock();
            if (!object || object->IsDestroyed()) continue;
            if (auto* go = dynamic_cast<GameObject*>(object.get()))
                DestroyNow(*go);
            else if (auto* c = dynamic_cast<Component*>(object.get()))
                DestroyNow(*c);
        }
    }
}

void Scene::DestroyNow(GameObject& object) {
    // Removing the object from its owner's list may release the last other reference, yet the
    // object is still used below.
    auto keep = object.shared_from_this();
    GameObject* parent = object._parent;
    object.MarkTreeDestroyed();
    if (parent) {
        parent->RemoveChild(&object);
        if (!parent->IsDestroyed()) parent->NotifyChildrenChanged();
    } else {
        // An object without a parent may be a root or a template, so both lists are searched.
        std::erase_if(_roots, [&object](const auto& r) { return r.get() == &object; });
        std::erase_if(_templates, [&object](const auto& r) { return r.get() == &object; });
    }
    object._parent = nullptr;
    BumpLayoutVersion();
    _hierarchyChanged.Invoke();
}

void Scene::DestroyNow(Component& component) {
    // Both the component and its owner are held until the end, since Detach and the erase below
    // still need them.
    auto keep = component.shared_from_this();
    GameObject& owner = component.gameObject();
    auto keepOwner = owner.shared_from_this();
    component.Detach();
    std::erase_if(owner._components, [&component](const auto& c) { return c.get() == &component; });
}

// An inactive object cuts off its whole subtree. Parents are added before their children, which
// fixes the order of the updates.
void Scene::CollectActive(const GameObject& object) {
    if (!object._activeSelf || object.IsDestroyed()) return;
    for (const auto& c : object._components)
        if (c->_enableCalled) _frameComponents.push_back(c.get());
    for (const auto& child : object._children) CollectActive(*child);
}

void Scene::CollectRunning() {
    // Changes made during a phase only set the flag, so the vector is not rebuilt while that phase
    // iterates over it.
    if (!_componentsDirty) return;
    _componentsDirty = false;
    _frameComponents.clear();
    for (const auto& root : _roots) CollectActive(*root);
}

void Scene::RunUpdate() {
    // Destruction waits for the end of the frame, so these pointers stay valid through the phase.
    CollectRunning();
    // All pending starts run in a pass of their own, so they precede every Update of this frame.
    // Each call has its own catch, so one failing component does not stop the others.
    for (Component* c : _frameComponents) {
        if (!c->_started && c->isActiveAndEnabled()) {
            try {
                c->RunStartIfNeeded();
            } catch (...) {
                Log::Exception(std::current_exception());
            }
        }
    }
    for (Component* c : _frameComponents) {
        // The state is checked again because an earlier component in this pass may have switched
        // this one off.
        if (!c->_started || !c->isActiveAndEnabled()) continue;
        try {
            c->Update();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

void Scene::RunLateUpdate() {
    CollectRunning();
    for (Component* c : _frameComponents) {
        // A component that joined the list after RunUpdate has not started yet, so it is skipped
        // until a later frame starts it.
        if (!c->_started || !c->isActiveAndEnabled()) continue;
        try {
            c->LateUpdate();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

namespace {
bool SelectorMatches(const GameObject& object, const std::string& selector) {
    if (selector.find('/') == std::string::npos) return object.name() == selector;
    const std::string path = object.Path();
    // The length test comes first, so the subtraction cannot wrap. The last test demands a whole
    // path segment: "Menu/Play" matches "Root/Menu/Play" but not "Root/SubMenu/Play", where the
    // preceding character is "b".
    return path.size() >= selector.size() &&
           path.compare(path.size() - selector.size(), selector.size(), selector) == 0 &&
           (path.size() == selector.size() || path[path.size() - selector.size() - 1] == '/');
}

GameObject* FindIn(const GameObject& object, const std::string& selector) {
    // An inactive object hides its descendants from the search as well. Otherwise the object is
    // tested before its children, so the shallower match on a branch wins.
    if (!object.activeInHierarchy()) return nullptr;
    if (SelectorMatches(object, selector)) return const_cast<GameObject*>(&object);
    for (const auto& child : object.children())
        if (GameObject* found = FindIn(*child, selector)) return found;
    return nullptr;
}
}  // namespace

GameObject* Scene::Find(const std::string& selector) const {
    for (const auto& root : _roots)
        if (GameObject* found = FindIn(*root, selector)) return found;
    return nullptr;
}

void Scene::SetScreenSize(Vec2 size) {
    if (_screenSize == size) return;
    _screenSize = size;
    BumpLayoutVersion();
}

}  // namespace engine
