#pragma once
// What a scene component sees of the dependency-injection container when it is injected.

#include <memory>
#include <typeindex>

namespace engine {

class IInjector {
public:
    virtual ~IInjector() = default;
    // The instance bound for the type; throws when nothing is bound.
    virtual std::shared_ptr<void> ResolveRaw(std::type_index type) = 0;

    template <class T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(ResolveRaw(std::type_index(typeid(T))));
    }
};

}  // namespace engine
