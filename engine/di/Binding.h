#pragma once
// The container's record of one binding: the contract types it answers, how it makes its instance,
// its scope, and the cached instance of a single. Internal to the container.

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

class Container;
class GameObject;

namespace detail {

// What a binding produced. A plain object is owned through `owner`; a scene object belongs to its
// scene, so the container keeps only weak references to it.
struct Instance {
    std::shared_ptr<void> owner;       // plain objects (may be empty for a non-owning instance)
    void* concrete = nullptr;          // the object, as its concrete type
    std::weak_ptr<SceneObject> scene;  // scene objects: the object itself
    bool IsSceneObject() const { return isScene; }
    bool isScene = false;
};

// A contract type and the conversion of a concrete pointer to it.
struct Contract {
    std::type_index type;
    void* (*fromConcrete)(void*);
};

enum class Scope { Transient, Single };

struct Binding {
    std::vector<Contract> contracts;
    std::type_index concrete = typeid(void);
    // Throws the concrete pointer, so that a catch can test any base type (checked casts by key).
    void (*throwConcrete)(void*) = nullptr;
    std::function<Instance(Container&, Binding&)> make;  // empty for from-instance bindings
    std::vector<std::any> arguments;                     // WithArguments
    std::function<GameObject*(Container&)> parent;       // UnderTransform: where template copies go
    Scope scope = Scope::Transient;
    bool nonLazy = false;
    bool byConstructor = false;  // made through the concrete type's constructor
    bool fromInstance = false;
    bool injectPending = false;  // a bound scene component not yet field-injected
    std::optional<Instance> cached;
    std::weak_ptr<void> lease;  // the shared_ptr handed out for a single scene object
    bool resolving = false;

    const Contract* FindContract(std::type_index type) const {
        for (const auto& c : contracts)
            if (c.type == type) return &c;
        return nullptr;
    }
};

}  // namespace detail
}  // namespace engine
