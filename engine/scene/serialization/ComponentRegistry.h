#pragma once
// Maps the component type names that scene files use to constructors and property setters, and
// knows the records (plain structs) and enumerations that property values may hold. The registry
// knows no widget: every module registers its own types, either from a function the app calls
// (RegisterUiComponents(registry)) or with a static ComponentRegistration object in the type's .cpp.
//
// Note on static registration: the linker keeps an object file of a static library only when
// something else uses it, so a registration object in a .cpp that nothing else refers to is lost.
// Prefer an explicit Register...() function for types that only scene files name.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/serialization/ComponentType.h"
#include "engine/scene/serialization/RecordType.h"
#include "engine/scene/serialization/TypeBuilder.h"

namespace engine {

class ComponentRegistry {
public:
    struct EnumValue {
        std::string name;
        long long value;
    };

    // Knows the scene's own components (RectTransform, CanvasGroup) from the start.
    ComponentRegistry();
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    // The registry that static registrations and the app use.
    static ComponentRegistry& Global();

    // Registers a component type (or returns the builder of the one registered under the name, to
    // add properties). Default-constructible concrete types are added with AddComponent<T>();
    // others only lend their properties to types that inherit them.
    template <class T>
    TypeBuilder<T> Register(const std::string& name) {
        static_assert(std::is_base_of_v<Component, T>, "Register takes component types; use RegisterRecord.");
        ComponentType::Factory factory;
        if constexpr (std::is_same_v<T, RectTransform>) {
            factory = [](GameObject& object) -> Component& { return object.rectTransform(); };
        } else if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            factory = [](GameObject& object) -> Component& { return *object.AddComponent<T>(); };
        }
        return Builder<T>(
            AddComponentType(name, std::type_index(typeid(T)), std::move(factory),
                             [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }));
    }

    // The same with a factory of its own: factory(GameObject&) -> Handle<T> (constructor arguments).
    template <class T, class F>
    requires std::is_invocable_r_v<Handle<T>, F&, GameObject&> TypeBuilder<T> Register(
        const std::string& name, F factory) {
        TypeBuilder<T> builder = Register<T>(name);
        Find(name)->SetFactory(
            [factory](GameObject& object) mutable -> Component& { return *factory(object).Get(); });
        return builder;
    }

    // A plain struct whose fields scene files write as a JSON object.
    template <class R>
    TypeBuilder<R> RegisterRecord(const std::string& name) {
        static_assert(std::is_default_constructible_v<R>, "A record needs a default constructor.");
        RecordType& record = AddRecordType(name, std::type_index(typeid(R)));
        return TypeBuilder<R>([&record](std::string property, typename TypeBuilder<R>::TypedSetter setter) {
            record.AddField(std::move(property),
                            [setter = std::move(setter)](void* object, const nlohmann::json& value,
                                                         LoadContext& context) {
                                setter(*static_cast<R*>(object), value, context);
                            });
        });
    }

    // The names scene files use for an enumeration's values.
    template <class E>
    requires std::is_enum_v<E>
    void RegisterEnum(std::initializer_list<std::pair<const char*, E>> names) {
        std::vector<EnumValue> values;
        for (const auto& [name, value] : names) values.push_back({name, static_cast<long long>(value)});
        _enums[std::type_index(typeid(E))] = std::move(values);
    }

    const ComponentType* Find(std::string_view name) const;
    ComponentType* Find(std::string_view name);
    const ComponentType* FindByType(std::type_index type) const;
    const RecordType* FindRecord(std::type_index type) const;
    const std::vector<EnumValue>* FindEnum(std::type_index type) const;
    // The properties of the type with those of its bases, bases first.
    std::vector<const ComponentType::Property*> PropertiesOf(const ComponentType& type) const;
    // The registered name of a component or record type, or its readable C++ name.
    std::string NameOf(std::type_index type) const;
    std::vector<std::string> ComponentNames() const;

private:
    template <class T>
    TypeBuilder<T> Builder(ComponentType& type) {
        return TypeBuilder<T>(
            [&type](std::string property, typename TypeBuilder<T>::TypedSetter setter) {
                type.AddProperty(std::move(property), [setter = std::move(setter), &type](
                                                          Component& component, const nlohmann::json& value,
                                                          LoadContext& context) {
                    T* object = dynamic_cast<T*>(&component);
                    if (!object)
                        throw InvalidCast("A property of " + type.name() + " was set on another type.");
                    setter(*object, value, context);
                });
            },
            [&type](std::string baseName) { type.SetBase(std::move(baseName)); });
    }

    ComponentType& AddComponentType(const std::string& name, std::type_index type,
                                    ComponentType::Factory factory, ComponentType::InstanceCheck isInstance);
    RecordType& AddRecordType(const std::string& name, std::type_index type);

    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> _components;
    std::unordered_map<std::type_index, ComponentType*> _componentsByType;
    std::unordered_map<std::type_index, std::unique_ptr<RecordType>> _records;
    std::unordered_map<std::type_index, std::vector<EnumValue>> _enums;
};

// Registers a component type with the global registry when the program starts:
//   static ComponentRegistration<MyView> registration("MyView", [](auto& type) { type.Field(...); });
template <class T>
class ComponentRegistration {
public:
    template <class F>
    ComponentRegistration(const char* name, F configure) {
        auto builder = ComponentRegistry::Global().Register<T>(name);
        configure(builder);
    }
};

}  // namespace engine
