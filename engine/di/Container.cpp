/*
 * Resolves types to objects from a table of bindings and injects dependencies into scene
 * components. Bindings come first; Build then checks them, injects the bound components and makes
 * the non-lazy instances, after which no binding can be added. A resolve goes from FindOrThrow to
 * Get, which returns the cached instance or runs the binding's maker; ResolveRaw then adds shared
 * ownership through ShareOwner. Makers and injection may resolve further types, so these calls
 * nest, and error messages print the chain held in _stack.
 */
#include "engine/di/Container.h"

#include "engine/core/Log.h"
#include "engine/di/IInstaller.h"
#include "engine/di/MonoInstaller.h"

namespace engine {

namespace detail {
// What a std::shared_ptr to a scene object owns: the object alone (owning its game object too would
// make a cycle whenever a component below that object holds the pointer), and the type it was handed
// out as, for the report of one that outlived its object.
struct SceneLease {
    std::shared_ptr<SceneObject> object;
    std::type_index type;
};
}  // namespace detail

// The shared_ptr below has an empty owner but is not null, so FromInstance accepts it although it
// counts and deletes nothing.
Container::Container() : _self(std::make_shared<Container*>(this)) {
    // The container answers for itself; it is not owned by what it makes.
    Bind<Container, IInjector>().FromInstance(std::shared_ptr<Container>(std::shared_ptr<void>(), this));
}

Container::~Container() {
    _self.reset();
    _nonLazy.clear();
    // Emptying the caches first leaves _singles with the container's own hold on the singles it
    // made, which are then dropped newest first. If making A resolved B, B was recorded before A,
    // so A goes first and can still use B while it is destroyed.
    for (auto& binding : _bindings) binding->cached.reset();
    while (!_singles.empty()) _singles.pop_back();
    // Comes after the singles are dropped, so leases that went with them no longer lock and are
    // not reported.
    for (const auto& weak : _leases) {
        auto lease = weak.lock();
        if (lease && lease->object->IsDestroyed())
            Log::Warning("A std::shared_ptr to the scene object '" + TypeName(lease->type) +
                         "' is still held after the object was destroyed; hold scene objects through "
                         "engine::Handle.");
    }
}

detail::Binding& Container::AddBinding(std::vector<std::type_index> contracts) {
    if (_built || _building) throw InvalidOperation("Bindings must be made before the container is built.");
    // The whole list is checked before anything is entered, so a duplicate leaves the table
    // unchanged.
    for (const auto& type : contracts)
        if (_byType.contains(type)) throw InvalidOperation("'" + TypeName(type) + "' is already bound.");
    auto binding = std::make_unique<detail::Binding>();
    // The raw pointer stays valid when _bindings grows, because each binding has its own heap
    // allocation.
    for (const auto& type : contracts) _byType.emplace(type, binding.get());
    _bindings.push_back(std::move(binding));
    return *_bindings.back();
}

void Container::Install(IInstaller& installer) {
    if (_built || _building) throw InvalidOperation("Installers must run before the container is built.");
    // An installer that is a component is injected before it binds anything, so it can only
    // receive what was bound earlier.
    if (auto* component = dynamic_cast<Component*>(&installer)) Inject(*component);
    installer.InstallBindings(*this);
}

void Container::InstallFrom(const GameObject& root) {
    for (auto& installer : root.GetComponentsInChildren<MonoInstaller>())
        if (installer) Install(*installer);
}

void Container::Build() {
    if (_built || _building) throw InvalidOperation("The container has already been built.");
    _building = true;
    try {
        // A missing source is reported before this pass injects or makes anything.
        for (const auto& binding : _bindings)
            if (!binding->make && !binding->fromInstance)
                throw InvalidOperation("The binding of '" + TypeName(binding->contracts.front().type) +
                                       "' has no source: call To<>(), FromInstance(), FromFactory() or "
                                       "FromComponentInNewPrefab().");
        // Called for its side effect: Get injects a pending component, but only once _building or
        // _built is set. One already injected because another needed it has its flag cleared and
        // is passed over.
        for (const auto& binding : _bindings)
            if (binding->injectPending) Get(*binding, binding->contracts.front().type);
        for (const auto& binding : _bindings)
            if (binding->nonLazy) _nonLazy.push_back(Get(*binding, binding->contracts.front().type));
    } catch (...) {
        // _built stays false after a failure, so bindings can be added and Build called again.
        _building = false;
        throw;
    }
    _building = false;
    _built = true;
}

detail::Binding& Container::FindOrThrow(std::type_index type) {
    auto it = _byType.find(type);
    if (it == _byType.end()) {
        std::string message = "No binding for type '" + TypeName(type) + "'";
        if (!_stack.empty()) message += " (needed by " + Chain() + ")";
        throw KeyNotFound(message + ".");
    }
    return *it->second;
}

std::string Container::Chain() const {
    std::string chain;
    for (const auto& type : _stack) {
        if (!chain.empty()) chain += " -> ";
        // Appended, not "x" + string: g++ 12 at -O3 warns falsely (-Wrestrict) about that operator+.
        chain.append("'").append(TypeName(type)).append("'");
    }
    return chain;
}

detail::Instance Container::Get(detail::Binding& binding, std::type_index requested) {
    if (binding.cached) {
        const detail::Instance& cached = *binding.cached;
        // A scene instance with a null concrete pointer records a factory that returned nothing;
        // it skips the check and keeps answering null.
        if (cached.IsSceneObject() && cached.concrete) {
            auto object = cached.scene.lock();
            if (!object || object->IsDestroyed())
                throw MissingReference("The scene object bound to '" + TypeName(requested) +
                                       "' has been destroyed.");
            // A bound component is injected once the container is being built, before anyone uses it.
            // It exists already, so what it needs may in turn need it.
            if (binding.injectPending && (_building || _built)) {
                // Cleared before injecting, so a circular request for this component returns it as
                // it stands instead of injecting it again.
                binding.injectPending = false;
                ResolveFrame frame(*this, requested);
                if (auto* component = dynamic_cast<Component*>(object.get())) Inject(*component);
            }
        }
        return *binding.cached;
    }
    if (binding.resolving) {
        // The flag is still set, so this binding's maker is running further up the call stack. The
        // extra frame puts the repeated type in the message: 'A' -> 'B' -> 'A'.
        ResolveFrame frame(*this, requested);
        throw InvalidOperation("Dependency cycle: " + Chain() + ".");
    }
    if (!binding.make)
        throw InvalidOperation("The binding of '" + TypeName(requested) + "' has no source to make it from.");

    ResolveFrame frame(*this, requested);
    binding.resolving = true;
    detail::Instance made;
    try {
        made = binding.make(*this, binding);
    } catch (...) {
        // Left set, it would make the next resolve report a cycle that does not exist.
        binding.resolving = false;
        throw;
    }
    binding.resolving = false;
    if (binding.scope == detail::Scope::Single) {
        binding.cached = made;
        // Scene objects have no owner here and stay with their scene.
        if (made.owner) _singles.push_back(made.owner);
    }
    return made;
}

std::shared_ptr<void> Container::ShareOwner(detail::Binding& binding, const detail::Instance& instance) {
    if (!instance.IsSceneObject()) return instance.owner;
    if (!instance.concrete) return nullptr;
    // Cached bindings share one lease among all holders; a transient instance gets a new one.
    if (binding.cached)
        if (auto lease = binding.lease.lock()) return lease;
    auto object = instance.scene.lock();
    if (!object) throw MissingReference("A scene object was destroyed while it was being resolved.");
    auto lease =
        std::make_shared<detail::SceneLease>(detail::SceneLease{object, binding.contracts.front().type});
    if (binding.cached) binding.lease = lease;
    if (_leases.size() >= _leasesPruneAt) {
        std::erase_if(_leases, [](const auto& weak) { return weak.expired(); });
        // The threshold follows the survivors: 100 live leases put the next sweep at 200, which
        // keeps sweeps rare as the list grows.
        _leasesPruneAt = std::max<std::size_t>(64, _leases.size() * 2);
    }
    _leases.push_back(lease);
    return lease;
}

std::shared_ptr<void> Container::ResolveRaw(std::type_index type) {
    detail::Binding& binding = FindOrThrow(type);
    detail::Instance instance = Get(binding, type);
    // Adjusts the address to the contract's base type; null stays null, so an empty factory answer
    // becomes an empty pointer.
    void* object = binding.FindContract(type)->fromConcrete(instance.concrete);
    if (!object) return nullptr;
    // The count belongs to the owner or lease, while the pointer handed out is the contract's view
    // of the object.
    return std::shared_ptr<void>(ShareOwner(binding, instance), object);
}

void* Container::ResolveScenePointer(std::type_index type) {
    detail::Binding& binding = FindOrThrow(type);
    // Refuses a cached plain object at once; an uncached binding shows its kind only after being
    // made, hence the second check.
    if (binding.cached && !binding.cached->IsSceneObject())
        throw InvalidOperation("'" + TypeName(type) +
                               "' is not a scene object; resolve it as std::shared_ptr.");
    detail::Instance instance = Get(binding, type);
    if (!instance.IsSceneObject())
        throw InvalidOperation("'" + TypeName(type) +
                               "' is not a scene object; resolve it as std::shared_ptr.");
    return binding.FindContract(type)->fromConcrete(instance.concrete);
}

void Container::ThrowInvalidCast(const detail::Binding& binding, std::type_index target) const {
    throw InvalidCast("Unable to cast object of type '" + TypeName(binding.concrete) + "' to type '" +
                      TypeName(target) + "'.");
}

void Container::ThrowMissingArgument(std::type_index type) const {
    std::string message = "No argument of type '" + TypeName(type) +
                          "' was given, and values of that type are not resolved from the container";
    if (!_stack.empty()) message += " (needed by " + Chain() + ")";
    throw KeyNotFound(message + ".");
}

void Container::Inject(Component& component) {
    if (component.IsDestroyed()) return;
    auto it = _injected.find(&component);
    // The map is keyed by address, so an expired entry means a new component now occupies an old
    // one's place and needs its own injection.
    if (it != _injected.end() && !it->second.expired()) return;
    if (_injected.size() >= _injectedPruneAt) {
        std::erase_if(_injected, [](const auto& entry) { return entry.second.expired(); });
        _injectedPruneAt = std::max<std::size_t>(256, _injected.size() * 2);
    }
    // Recorded before injecting, so a cycle that leads back to this component stops at the check
    // above.
    _injected[&component] = component.weak_from_this();
    ResolveFrame frame(*this, typeid(component));
    component.Inject(*this);
}

void Container::InjectGameObject(GameObject& root) {
    for (auto& component : root.GetComponentsInChildren<Component>())
        if (component) Inject(*component);
}

void Container::InjectScene(const Scene& scene) {
    auto roots = scene.Roots();  // a copy: injection may add objects
    for (auto& root : roots)
        if (!root->IsDestroyed()) InjectGameObject(*root);
}

Handle<GameObject> Container::InstantiateTemplate(const GameObject& original, GameObject* parent) {
    // Filled by the hook, so the catch can reach a copy whose injection threw; it stays null if
    // the failure came before the hook ran.
    GameObject* made = nullptr;
    try {
        return original.scene().Instantiate(original, parent, InjectionHook(made));
    } catch (...) {
        DestroyFailedCopy(made);
        throw;
    }
}

std::function<void(GameObject&)> Container::InjectionHook(GameObject*& made) {
    // Captures the caller's variable by reference, so the hook must not be called after that
    // variable is gone.
    return [this, &made](GameObject& copy) {
        // Set before injecting, or a throw there would leave the copy unreachable for cleanup.
        made = &copy;
        InjectGameObject(copy);
    };
}

void Container::DestroyFailedCopy(GameObject* made) {
    // The copy is still inactive (the hook runs before it wakes), so it never runs before it goes.
    if (made && !made->IsDestroyed()) made->scene().Destroy(*made);
}

}  // namespace engine
