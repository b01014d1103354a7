#pragma once
// One component type known to scene files: its name, how to add it to an object, and its property
// setters in the order they are applied. A type may name a registered base type whose properties
// it inherits (applied first).

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Component;
class GameObject;
class LoadContext;

class ComponentType {
public:
    using Setter = std::function<void(Component&, const nlohmann::json&, LoadContext&)>;
    // Adds the component to the object (or finds the one every object has) and returns it.
    using Factory = std::function<Component&(GameObject&)>;
    using InstanceCheck = std::function<bool(const Component&)>;
    struct Property {
        std::string name;
        Setter set;
    };

    ComponentType(std::string name, std::type_index type, Factory factory, InstanceCheck isInstance)
        : _name(std::move(name)),
          _type(type),
          _factory(std::move(factory)),
          _isInstance(std::move(isInstance)) {}

    const std::string& name() const { return _name; }
    std::type_index type() const { return _type; }
    // Abstract types and types without a default constructor only lend their properties.
    bool CanCreate() const { return static_cast<bool>(_factory); }
    Component& Create(GameObject& object) const { return _factory(object); }
    bool IsInstance(const Component& component) const { return _isInstance(component); }
    void SetFactory(Factory factory) { _factory = std::move(factory); }

    // Adds a property, or replaces the setter of one with the same name in its place.
    void AddProperty(std::string name, Setter set) {
        for (auto& property : _properties)
            if (property.name == name) {
                property.set = std::move(set);
                return;
            }
        _properties.push_back({std::move(name), std::move(set)});
    }
    const std::vector<Property>& ownProperties() const { return _properties; }

    void SetBase(std::string baseName) { _baseName = std::move(baseName); }
    const std::string& baseName() const { return _baseName; }

private:
    std::string _name;
    std::type_index _type;
    Factory _factory;
    InstanceCheck _isInstance;
    std::vector<Property> _properties;
    std::string _baseName;
};

}  // namespace engine
