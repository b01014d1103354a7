#pragma once
// The one way a coroutine or callback that outlives the call that started it holds its owner,
// chosen by the owner's type:
//
//   Load(engine::KeepAlive(*this), id).Forget();          // a static coroutine takes it first
//   ads->ShowInterAd([self = engine::KeepAlive(*this)](ads::AdsResult) { self->Leave(); });
//
// - a scene object (a component, a game object) is owned by the scene tree: it is held through a
//   Handle<T>, which reads as absent once it is destroyed and throws MissingReference when touched
//   then, so the work ends instead of touching freed memory;
// - anything else (view-models, models, systems) is owned by a std::shared_ptr and kept alive by one.
// Asked before the owner is shared (in its constructor, or for an object the scene does not own), it
// throws InvalidOperation: the work would otherwise never run, or never be held.

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Errors.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace detail {
[[noreturn]] void ThrowNotShared(const std::type_info& type);

template <class T>
concept SharedOwned = requires(T& owner) { owner.weak_from_this(); };
}  // namespace detail

// Whether the owner can be held yet (it is shared), for code that must not throw.
template <class T>
requires detail::SharedOwned<T>
bool CanKeepAlive(const T& owner) {
    return !owner.weak_from_this().expired();
}

template <class T>
requires detail::SharedOwned<T>
auto KeepAlive(T& owner) {
    if constexpr (std::is_base_of_v<SceneObject, T>) {
        if (!CanKeepAlive(owner)) detail::ThrowNotShared(typeid(owner));
        return Handle<T>(&owner);
    } else {
        auto shared = owner.weak_from_this().lock();
        if (!shared) detail::ThrowNotShared(typeid(owner));
        return std::static_pointer_cast<T>(std::move(shared));
    }
}

}  // namespace engine
