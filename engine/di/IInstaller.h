#pragma once
// Something that registers bindings into a container: a plain object, or a scene component
// (MonoInstaller) that the container injects before it installs.

namespace engine {

class Container;

class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine
