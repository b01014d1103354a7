#pragma once
// The dependency-injection container: installers register bindings, Build() injects the bound
// scene components and makes the non-lazy bindings, and Resolve hands out instances.
//
//     container.Bind<IScreenStateMachine, ScreenStateMachine>().FromInstance(*stateMachine).NonLazy();
//     container.Bind<ScreenTypeMapper>().AsSingle().NonLazy();
//     container.Bind<LoadingErrorPopupFactory>().AsTransient().WithArguments(errorPopupTemplate).NonLazy();
//     container.Bind<MainMenuScreenView>().FromComponentInNewPrefab(*viewTemplate).UnderTransform(saveZone);
//     container.Build();
//
// Build() first injects the bound scene components, then makes the non-lazy bindings, both in binding
// order; a bound component that another one needs while being injected is injected first.
//
// Constructor parameters are declared with `using Inject = engine::Dependencies<...>` (see
// Dependencies.h); scene components receive theirs through Component::Inject(IInjector&), which the
// container calls once per component before its first frame (bound components at Build, every
// component of a template copy before the copy wakes).
//
// Lifetimes. Plain objects are std::shared_ptr: singles belong to the container (and go with it,
// newest first), transients to whoever resolved them. Scene objects belong to their scene: the
// container keeps only weak references to them and hands them out as engine::Handle<T>, which reads
// as absent once the object is destroyed. Resolving a scene object as std::shared_ptr<T> (as the
// IInjector interface does) is allowed for app-wide scene systems that live as long as the scene
// (the state machine, the popup hub). Such a pointer keeps only the component's own memory alive:
// once the object is destroyed, nothing that reaches into the scene (gameObject(), rectTransform())
// may be used through it, and a Handle would have said so. Prefer Handle (a constructor may take
// Handle<IInterface> of a component's interface too); a shared_ptr to a scene object that is still
// held, after the object was destroyed, when the container goes is reported in the log. Beware of
// cycles: a component that keeps (say, as its current view-model) an object that keeps a shared_ptr
// back to the component is never freed; give that object a Handle, or clear the field in OnDestroy.
//
// Objects made by the container must not outlive it; the app owns the container for its whole life.
// The container is used from the main thread only.

#include <any>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/di/ArgumentList.h"
#include "engine/di/Binding.h"
#include "engine/di/Dependencies.h"
#include "engine/di/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Injector.h"
#include "engine/scene/Scene.h"

namespace engine {

class IInstaller;
template <class Concrete, class... Contracts>
class BindingBuilder;
template <class TItem, class TPool>
class MemoryPoolBinder;

namespace detail {
struct SceneLease;

// How a constructor parameter is held between its resolution and the constructor call.
template <class P>
using Stored =
    std::conditional_t<std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>, P,
                       std::remove_cvref_t<P>>;

template <class T>
constexpr bool kIsSceneObject = std::is_base_of_v<SceneObject, T>;

// A type the container can make through its constructor.
template <class T>
concept Constructible = std::is_class_v<T> && !std::is_abstract_v<T> && !kIsSceneObject<T> &&
                        (HasInjectList<T> || std::is_default_constructible_v<T>);
}  // namespace detail

class Container final : public IInjector {
public:
    Container();
    ~Container() override;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // --- Registration (before Build) ---

    // One binding answering every listed contract type with the same instance. Without To<>() or a
    // From...() source the first contract type is made through its constructor.
    template <class... Contracts>
    auto Bind();
    // A single memory pool of components copied from a template (see MemoryPool.h). Pools are made,
    // with their initial items, at Build.
    template <class TItem, class TPool>
    MemoryPoolBinder<TItem, TPool> BindMemoryPool();

    // Runs the installer's InstallBindings; an installer that is a scene component is injected first.
    void Install(IInstaller& installer);
    // Installs every MonoInstaller under the object (itself included), in hierarchy order.
    void InstallFrom(const GameObject& root);

    // Injects the bound scene components, then makes the non-lazy bindings, in binding order.
    void Build();
    bool IsBuilt() const { return _built; }

    // --- Resolution ---

    template <class T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(ResolveRaw(std::type_index(typeid(T))));
    }
    // Null when nothing is bound to T.
    template <class T>
    std::shared_ptr<T> TryResolve() {
        return HasBinding<T>() ? Resolve<T>() : nullptr;
    }
    // The scene object bound to T.
    template <class T>
    Handle<T> ResolveHandle() {
        static_assert(std::is_polymorphic_v<T>,
                      "Handles are to scene objects or their (polymorphic) interfaces.");
        return Handle<T>(static_cast<T*>(ResolveScenePointer(std::type_index(typeid(T)))));
    }
    // The instance bound to the runtime type key, cast to T; InvalidCast when it is not a T.
    template <class T>
    std::shared_ptr<T> Resolve(std::type_index key);
    template <class T>
    Handle<T> ResolveHandle(std::type_index key);

    // The instance bound to the type, as a pointer to that type. KeyNotFound when nothing is bound.
    std::shared_ptr<void> ResolveRaw(std::type_index type) override;

    bool HasBinding(std::type_index type) const { return _byType.contains(type); }
    template <class T>
    bool HasBinding() const {
        return HasBinding(std::type_index(typeid(T)));
    }

    // --- Making things that are not bound ---

    // A new T through its constructor, with the extra arguments served first (as WithArguments).
    template <class T, class... Args>
    std::shared_ptr<T> Instantiate(Args&&... extra) {
        detail::ArgumentList args({detail::StoreArgument(std::forward<Args>(extra))...});
        ResolveFrame frame(*this, typeid(T));
        return Construct<T>(args);
    }

    // A copy of a template (or any object) placed under the parent as its last child, every component
    // of the copy injected before the copy wakes. A failed injection destroys the copy and rethrows.
    Handle<GameObject> InstantiateTemplate(const GameObject& original, GameObject* parent = nullptr);
    // The same, answering the copy's counterpart of the component.
    template <class T>
    Handle<T> InstantiateTemplate(const T& component, GameObject* parent = nullptr) {
        GameObject* made = nullptr;
        try {
            return component.scene().Instantiate(component, parent, InjectionHook(made));
        } catch (...) {
            DestroyFailedCopy(made);
            throw;
        }
    }

    // Field injection: each component at most once in the container's life.
    void Inject(Component& component);
    // Every component of the object and its descendants, in hierarchy order.
    void InjectGameObject(GameObject& root);
    // Every component of the scene's root objects (stored templates are left alone).
    void InjectScene(const Scene& scene);

private:
    template <class Concrete, class... Contracts>
    friend class BindingBuilder;
    template <class TItem, class TPool>
    friend class MemoryPoolBinder;

    // The chain of types being resolved, for error messages.
    class ResolveFrame {
    public:
        ResolveFrame(Container& container, std::type_index type) : _container(container) {
            _container._stack.push_back(type);
        }
        ~ResolveFrame() { _container._stack.pop_back(); }
        ResolveFrame(const ResolveFrame&) = delete;
        ResolveFrame& operator=(const ResolveFrame&) = delete;

    private:
        Container& _container;
    };

    detail::Binding& AddBinding(std::vector<std::type_index> contracts);
    detail::Binding& FindOrThrow(std::type_index type);
    detail::Instance Get(detail::Binding& binding, std::type_index requested);
    // The owner to alias when an instance is handed out as a shared_ptr.
    std::shared_ptr<void> ShareOwner(detail::Binding& binding, const detail::Instance& instance);
    void* ResolveScenePointer(std::type_index type);
    std::function<void(GameObject&)> InjectionHook(GameObject*& made);
    static void DestroyFailedCopy(GameObject* made);
    [[noreturn]] void ThrowInvalidCast(const detail::Binding& binding, std::type_index target) const;
    [[noreturn]] void ThrowMissingArgument(std::type_index type) const;
    std::string Chain() const;

    // Whether the binding's concrete type converts to T (tested on a null pointer, without making it).
    template <class T>
    static T* CastConcrete(const detail::Binding& binding, void* concrete) {
        try {
            binding.throwConcrete(concrete);
        } catch (T* converted) {
            return converted;
        } catch (...) {
        }
        return nullptr;
    }
    template <class T>
    static bool CanCast(const detail::Binding& binding) {
        try {
            binding.throwConcrete(nullptr);
        } catch (T*) {
            return true;
        } catch (...) {
        }
        return false;
    }
    template <class T>
    T* CheckedCast(std::type_index key, detail::Binding*& binding, detail::Instance& instance) {
        binding = &FindOrThrow(key);
        if (!CanCast<T>(*binding)) ThrowInvalidCast(*binding, typeid(T));
        instance = Get(*binding, key);
        return CastConcrete<T>(*binding, instance.concrete);
    }

    // --- Constructor injection ---

    template <class T>
    static std::vector<std::type_index> ParameterTypes() {
        if constexpr (detail::HasInjectList<T>)
            return ParameterTypesOf(static_cast<typename T::Inject*>(nullptr));
        else
            return {};
    }
    template <class... P>
    static std::vector<std::type_index> ParameterTypesOf(Dependencies<P...>*) {
        return {std::type_index(typeid(std::remove_cvref_t<P>))...};
    }

    template <class T>
    std::shared_ptr<T> Construct(detail::ArgumentList& args) {
        static_assert(!std::is_abstract_v<T>,
                      "An abstract type cannot be made: bind it To<Implementation>().");
        static_assert(!detail::kIsSceneObject<T>,
                      "Scene objects are not made through their constructor: bind them FromInstance or "
                      "FromComponentInNewPrefab.");
        if constexpr (detail::HasInjectList<T>) {
            return ConstructWith<T>(args, static_cast<typename T::Inject*>(nullptr));
        } else {
            static_assert(std::is_default_constructible_v<T>,
                          "The type has no default constructor: list its constructor parameters in "
                          "`using Inject = engine::Dependencies<...>;`.");
            args.CheckFits({}, typeid(T));
            return std::make_shared<T>();
        }
    }

    template <class T, class... P>
    std::shared_ptr<T> ConstructWith(detail::ArgumentList& args, Dependencies<P...>*) {
        static_assert(std::is_constructible_v<T, P...>,
                      "The constructor does not take the parameters listed in the type's Inject alias.");
        args.CheckFits(ParameterTypesOf(static_cast<Dependencies<P...>*>(nullptr)), typeid(T));
        // Braced initialisation resolves the parameters left to right.
        std::tuple<detail::Stored<P>...> values{Provide<P>(args)...};
        return std::apply([](auto&... value) { return std::make_shared<T>(std::forward<P>(value)...); },
                          values);
    }

    template <class P>
    detail::Stored<P> Provide(detail::ArgumentList& args) {
        using V = std::remove_cvref_t<P>;
        if constexpr (std::is_same_v<V, Container> || std::is_same_v<V, IInjector>) {
            static_assert(std::is_lvalue_reference_v<P>, "Take the container as Container& or IInjector&.");
            return *this;
        } else {
            static_assert(!std::is_lvalue_reference_v<P> || std::is_const_v<std::remove_reference_t<P>>,
                          "Only Container& and IInjector& may be taken by non-const reference.");
            if (V* given = args.Take<V>()) return std::move(*given);
            if constexpr (detail::IsSharedPtr<V>::value) {
                return Resolve<typename V::element_type>();
            } else if constexpr (detail::IsHandle<V>::value) {
                return ResolveHandle<typename detail::IsHandle<V>::Element>();
            } else {
                ThrowMissingArgument(typeid(V));
            }
        }
    }

    std::vector<std::unique_ptr<detail::Binding>> _bindings;  // in binding order
    std::unordered_map<std::type_index, detail::Binding*> _byType;
    std::vector<std::shared_ptr<void>> _singles;  // in creation order; released newest first
    std::vector<detail::Instance> _nonLazy;       // keeps non-lazy transients alive
    std::vector<std::weak_ptr<detail::SceneLease>> _leases;
    std::size_t _leasesPruneAt = 64;
    std::unordered_map<const SceneObject*, std::weak_ptr<SceneObject>> _injected;
    std::size_t _injectedPruneAt = 256;
    std::vector<std::type_index> _stack;
    std::shared_ptr<Container*> _self;  // weak copies tell lambdas whether the container still lives
    bool _building = false;
    bool _built = false;
};

template <class T>
std::shared_ptr<T> Container::Resolve(std::type_index key) {
    detail::Binding* binding = nullptr;
    detail::Instance instance;
    T* object = CheckedCast<T>(key, binding, instance);
    if (!object) return nullptr;
    return std::shared_ptr<T>(ShareOwner(*binding, instance), object);
}

template <class T>
Handle<T> Container::ResolveHandle(std::type_index key) {
    static_assert(std::is_polymorphic_v<T>,
                  "Handles are to scene objects or their (polymorphic) interfaces.");
    detail::Binding* binding = nullptr;
    detail::Instance instance;
    T* object = CheckedCast<T>(key, binding, instance);
    if (!instance.IsSceneObject())
        throw InvalidOperation("'" + TypeName(key) +
                               "' is not a scene object; resolve it as std::shared_ptr.");
    return Handle<T>(object);
}

}  // namespace engine

#include "engine/di/BindingBuilder.h"
#include "engine/di/MemoryPoolBinder.h"
