#pragma once
// A non-owning reference to a scene object or component (or an interface one implements).
// It reads as absent once the object is destroyed; using it then throws MissingReference.

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace detail {
[[noreturn]] void ThrowMissingReference(const std::type_info& type);
}

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // From an object that the scene owns (it must derive from SceneObject).
    Handle(T* object) {  // NOLINT: implicit on purpose, like a reference
        if (!object) return;
        const SceneObject* owner = dynamic_cast<const SceneObject*>(object);
        if (!owner) return;
        _owner = const_cast<SceneObject*>(owner)->weak_from_this();
        _ownerRaw = owner;
        _raw = object;
    }
    Handle(T& object) : Handle(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : _owner(other._owner), _ownerRaw(other._ownerRaw), _raw(other._raw) {}

    // False when empty or destroyed.
    explicit operator bool() const noexcept { return TryGet() != nullptr; }
    bool IsAlive() const noexcept { return TryGet() != nullptr; }
    // True when the handle once pointed at something (alive or not).
    bool IsSet() const noexcept { return _raw != nullptr; }

    T* TryGet() const noexcept {
        if (!_raw) return nullptr;
        auto owner = _owner.lock();
        if (!owner || owner->IsDestroyed()) return nullptr;
        return _raw;
    }
    T* Get() const {
        T* object = TryGet();
        if (!object) detail::ThrowMissingReference(typeid(T));
        return object;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    // A handle of another type to the same object, empty when the object is not one.
    template <class U>
    Handle<U> As() const {
        T* object = TryGet();
        if (!object) return {};
        return Handle<U>(dynamic_cast<U*>(object));
    }

    // The owning scene object, for identity comparisons and remapping (never dereferenced here, so
    // it is safe to ask after the object was freed).
    const SceneObject* Owner() const noexcept { return _ownerRaw; }

    template <class U>
    bool operator==(const Handle<U>& other) const noexcept {
        return Owner() == other.Owner() && _raw && other._raw;
    }
    bool operator==(std::nullptr_t) const noexcept { return !IsAlive(); }

    void Reset() {
        _owner.reset();
        _ownerRaw = nullptr;
        _raw = nullptr;
    }

private:
    template <class U>
    friend class Handle;
    std::weak_ptr<SceneObject> _owner;
    const SceneObject* _ownerRaw = nullptr;
    T* _raw = nullptr;
};

}  // namespace engine
