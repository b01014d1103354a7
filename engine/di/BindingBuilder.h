#pragma once
// The fluent form of one binding, returned by Container::Bind<Contracts...>(). `Concrete` is the
// type the binding makes (void while no source is chosen); To<>() and the From...() sources change it.

#include <any>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/di/Container.h"
#include "engine/di/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace engine {

namespace detail {

template <class Impl>
Instance PlainInstance(std::shared_ptr<Impl> object) {
    Instance instance;
    instance.concrete = static_cast<void*>(object.get());
    instance.owner = std::move(object);
    return instance;
}

template <class Impl>
Instance SceneInstance(const Handle<Impl>& handle) {
    Instance instance;
    instance.isScene = true;
    Impl* object = handle.TryGet();
    if (!object) return instance;
    instance.concrete = static_cast<void*>(object);
    auto* sceneObject = dynamic_cast<SceneObject*>(object);
    instance.scene = sceneObject->weak_from_this();
    return instance;
}

}  // namespace detail

template <class Concrete, class... Contracts>
class BindingBuilder {
public:
    BindingBuilder(Container& container, detail::Binding& binding)
        : _container(container), _binding(binding) {}

    // Made through Impl's constructor.
    template <class Impl>
    BindingBuilder<Impl, Contracts...> To() {
        static_assert(detail::Constructible<Impl>,
                      "To<>() needs a concrete class that is not a scene object, with a default constructor "
                      "or an Inject alias listing its constructor parameters.");
        auto next = Retarget<Impl>();
        next.UseConstructor();
        return next;
    }

    // The given object, for every resolve.
    template <class Impl>
    BindingBuilder<Impl, Contracts...> FromInstance(std::shared_ptr<Impl> instance) {
        if (!instance) throw ArgumentError("FromInstance for '" + FirstName() + "' was given no object.");
        auto next = Retarget<Impl>();
        next.UseInstance(detail::PlainInstance(std::move(instance)));
        return next;
    }
    // A scene object: the container keeps a weak reference and injects the object at Build.
    template <class Impl>
    BindingBuilder<Impl, Contracts...> FromInstance(Handle<Impl> instance) {
        if (!instance)
            throw ArgumentError("FromInstance for '" + FirstName() + "' was given no live object.");
        auto next = Retarget<Impl>();
        next.UseInstance(detail::SceneInstance(instance));
        next._binding.injectPending = std::is_base_of_v<Component, Impl>;
        return next;
    }
    template <class Impl>
    requires detail::kIsSceneObject<Impl> BindingBuilder<Impl, Contracts...> FromInstance(Impl& instance) {
        return FromInstance(Handle<Impl>(&instance));
    }

    // Made by the factory, called with the container: it returns a std::shared_ptr (a plain object) or
    // a Handle (a scene object). What it returns, even nothing, is what Resolve answers.
    template <class Fn>
    auto FromFactory(Fn factory) {
        using Result = std::remove_cvref_t<std::invoke_result_t<Fn, Container&>>;
        if constexpr (detail::IsSharedPtr<Result>::value) {
            auto next = Retarget<typename Result::element_type>();
            next.UseMaker([factory = std::move(factory)](Container& c, detail::Binding&) {
                return detail::PlainInstance(factory(c));
            });
            return next;
        } else {
            static_assert(detail::IsHandle<Result>::value,
                          "A factory returns a std::shared_ptr or a Handle.");
            auto next = Retarget<typename detail::IsHandle<Result>::Element>();
            next.UseMaker([factory = std::move(factory)](Container& c, detail::Binding&) {
                return detail::SceneInstance(factory(c));
            });
            return next;
        }
    }

    // Each instance is a new copy of the template's object, injected, placed under the UnderTransform
    // parent (or as a root object); the component is the copy's counterpart of the given one.
    template <class Impl>
    BindingBuilder<Impl, Contracts...> FromComponentInNewPrefab(const Impl& templateComponent) {
        return FromComponentInNewPrefab(Handle<Impl>(const_cast<Impl*>(&templateComponent)));
    }
    template <class Impl>
    BindingBuilder<Impl, Contracts...> FromComponentInNewPrefab(Handle<Impl> templateComponent) {
        static_assert(std::is_base_of_v<Component, Impl>, "A template copy answers one of its components.");
        if (!templateComponent)
            throw ArgumentError("FromComponentInNewPrefab for '" + FirstName() +
                                "' was given no live template.");
        auto next = Retarget<Impl>();
        next.UseMaker([templateComponent](Container& c, detail::Binding& b) {
            GameObject* parent = b.parent ? b.parent(c) : nullptr;
            return detail::SceneInstance(c.InstantiateTemplate(*templateComponent, parent));
        });
        return next;
    }

    // Where template copies go: a fixed object, or one looked up each time a copy is made.
    BindingBuilder& UnderTransform(Handle<GameObject> parent) {
        if (!parent)
            throw ArgumentError("UnderTransform for '" + FirstName() + "' was given no live object.");
        _binding.parent = [parent](Container&) { return parent.Get(); };
        return *this;
    }
    BindingBuilder& UnderTransform(GameObject& parent) { return UnderTransform(Handle<GameObject>(&parent)); }
    BindingBuilder& UnderTransform(std::function<GameObject*(Container&)> parent) {
        _binding.parent = std::move(parent);
        return *this;
    }

    // One instance, made on first use (or at Build when non-lazy) and kept by the container.
    BindingBuilder& AsSingle() {
        _binding.scope = detail::Scope::Single;
        return *this;
    }
    // A new instance for every resolve (the default).
    BindingBuilder& AsTransient() {
        if (!_binding.fromInstance) _binding.scope = detail::Scope::Transient;
        return *this;
    }
    // Made (a scene component: injected) at Build instead of on first use.
    BindingBuilder& NonLazy() {
        _binding.nonLazy = true;
        return *this;
    }

    // Extra constructor arguments, each serving the parameter of exactly its type (a scene object given
    // by reference serves a Handle to it).
    template <class... Args>
    BindingBuilder& WithArguments(Args&&... args) {
        if (!_binding.byConstructor)
            throw InvalidOperation("WithArguments for '" + FirstName() +
                                   "' needs a binding made through a constructor.");
        _binding.arguments = {detail::StoreArgument(std::forward<Args>(args))...};
        if constexpr (detail::Constructible<Concrete>)
            detail::ArgumentList(_binding.arguments)
                .CheckFits(Container::ParameterTypes<Concrete>(), typeid(Concrete));
        return *this;
    }

private:
    template <class C, class... K>
    friend class BindingBuilder;
    friend class Container;

    template <class Impl>
    BindingBuilder<Impl, Contracts...> Retarget() {
        static_assert((std::is_convertible_v<Impl*, Contracts*> && ...),
                      "The bound type does not derive (publicly) from every contract type.");
        if (!_binding.arguments.empty())
            throw InvalidOperation("WithArguments for '" + FirstName() +
                                   "' must follow the choice of source.");
        _binding.concrete = typeid(Impl);
        _binding.contracts = {detail::Contract{typeid(Contracts), +[](void* p) -> void* {
                                                   return static_cast<Contracts*>(static_cast<Impl*>(p));
                                               }}...};
        _binding.throwConcrete = +[](void* p) { throw static_cast<Impl*>(p); };
        _binding.make = nullptr;
        _binding.byConstructor = false;
        _binding.fromInstance = false;
        _binding.injectPending = false;
        _binding.cached.reset();
        return BindingBuilder<Impl, Contracts...>(_container, _binding);
    }

    void UseConstructor() {
        _binding.byConstructor = true;
        _binding.make = [](Container& c, detail::Binding& b) {
            detail::ArgumentList args(b.arguments);
            return detail::PlainInstance(c.Construct<Concrete>(args));
        };
    }
    void UseInstance(detail::Instance instance) {
        _binding.fromInstance = true;
        _binding.scope = detail::Scope::Single;
        _binding.cached = std::move(instance);
    }
    void UseMaker(std::function<detail::Instance(Container&, detail::Binding&)> make) {
        _binding.make = std::move(make);
    }
    std::string FirstName() const { return TypeName(_binding.contracts.front().type); }

    Container& _container;
    detail::Binding& _binding;
};

template <class... Contracts>
auto Container::Bind() {
    static_assert(sizeof...(Contracts) > 0, "Bind<>() needs at least one contract type.");
    using First = std::tuple_element_t<0, std::tuple<Contracts...>>;
    detail::Binding& binding = AddBinding({std::type_index(typeid(Contracts))...});
    // Keep the contract list usable for error messages before a source is chosen.
    binding.contracts = {detail::Contract{typeid(Contracts), nullptr}...};
    BindingBuilder<void, Contracts...> builder(*this, binding);
    if constexpr ((std::is_convertible_v<First*, Contracts*> && ...) && detail::Constructible<First>) {
        return builder.template To<First>();
    } else if constexpr ((std::is_convertible_v<First*, Contracts*> && ...) && std::is_class_v<First>) {
        // Named for the sources that fit it (FromInstance, FromComponentInNewPrefab, ...).
        auto named = builder.template Retarget<First>();
        return named;
    } else {
        return builder;
    }
}

}  // namespace engine
