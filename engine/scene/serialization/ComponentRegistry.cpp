/*
 * Keeps the tables that map names and C++ types to descriptions of components, records and enums,
 * and registers the engine's own RectTransform and CanvasGroup. Components are owned by the name
 * table, while the type table only points into it. Lookups answer null for an unknown key, whereas
 * conflicting registrations and broken inheritance throw. Base types are linked by name and
 * resolved when PropertiesOf is called, so a base may be registered after the types that derive
 * from it.
 */
#include "engine/scene/serialization/ComponentRegistry.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/serialization/LoadContext.h"

namespace engine {

namespace {

// Equal min and max on an axis pin the object to one point of the parent there; different values
// make it stretch along that axis.
struct AnchorPreset {
    const char* name;
    Vec2 min;
    Vec2 max;
};

// Named anchor layouts; a stretched axis also drops the size delta on it, so the object fills it.
constexpr std::array<AnchorPreset, 16> kAnchorPresets{{
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"stretch", {0.f, 0.f}, {1.f, 1.f}},
    {"top-left", {0.f, 1.f}, {0.f, 1.f}},
    {"top", {0.5f, 1.f}, {0.5f, 1.f}},
    {"top-right", {1.f, 1.f}, {1.f, 1.f}},
    {"left", {0.f, 0.5f}, {0.f, 0.5f}},
    {"right", {1.f, 0.5f}, {1.f, 0.5f}},
    {"bottom-left", {0.f, 0.f}, {0.f, 0.f}},
    {"bottom", {0.5f, 0.f}, {0.5f, 0.f}},
    {"bottom-right", {1.f, 0.f}, {1.f, 0.f}},
    {"top-stretch", {0.f, 1.f}, {1.f, 1.f}},
    {"middle-stretch", {0.f, 0.5f}, {1.f, 0.5f}},
    {"bottom-stretch", {0.f, 0.f}, {1.f, 0.f}},
    {"stretch-left", {0.f, 0.f}, {0.f, 1.f}},
    {"stretch-center", {0.5f, 0.f}, {0.5f, 1.f}},
    {"stretch-right", {1.f, 0.f}, {1.f, 1.f}},
}};

// Sets both anchors and clears the size delta on stretched axes only; the pivot and the anchored
// position stay as they are. For "top-stretch", x runs from 0 to 1 and y is 1 at both ends, so a
// size delta of (100, 40) becomes (0, 40).
void ApplyAnchorPreset(RectTransform& rect, const nlohmann::json& value, LoadContext& context) {
    const std::string name = ValueReader<std::string>::Read(value, context);
    for (const auto& preset : kAnchorPresets) {
        if (name != preset.name) continue;
        rect.SetAnchors(preset.min, preset.max);
        Vec2 size = rect.sizeDelta();
        if (preset.min.x != preset.max.x) size.x = 0.f;
        if (preset.min.y != preset.max.y) size.y = 0.f;
        rect.SetSizeDelta(size);
        return;
    }
    // Reached only when no preset matched. The message lists the valid names straight from the
    // table, so a new preset appears in it without further work.
    std::string names;
    for (const auto& preset : kAnchorPresets) names += std::string(names.empty() ? "" : ", ") + preset.name;
    context.Fail("unknown anchor preset \"" + name + "\" (known: " + names + ")");
}

// Accepts three forms: the number 2 gives (2, 2, 2), the pair [2, 3] gives (2, 3, 1) with z left
// neutral, and anything else is handed to the Vec3 reader, which also deals with malformed values.
Vec3 ReadScale(const nlohmann::json& value, LoadContext& context) {
    if (value.is_number()) {
        const float s = ValueReader<float>::Read(value, context);
        return {s, s, s};
    }
    if (value.is_array() && value.size() == 2) {
        const Vec2 s = ValueReader<Vec2>::Read(value, context);
        return {s.x, s.y, 1.f};
    }
    return ValueReader<Vec3>::Read(value, context);
}

void RegisterSceneTypes(ComponentRegistry& registry) {
    // Raw entries receive the JSON value itself, which "anchor" needs to set several fields from
    // one name and "localScale" needs to tell its forms apart. The other entries bind a key to a
    // setter that takes one typed value.
    registry.Register<RectTransform>("RectTransform")
        .Raw("anchor", ApplyAnchorPreset)
        .Property("anchorMin", &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::SetAnchoredPosition)
        .Property("offsetMin", &RectTransform::SetOffsetMin)
        .Property("offsetMax", &RectTransform::SetOffsetMax)
        .Raw("localScale", [](RectTransform& rect, const nlohmann::json& value,
                              LoadContext& context) { rect.SetLocalScale(ReadScale(value, context)); })
        .Property("localRotation", &RectTransform::SetLocalRotation);
    registry.Register<CanvasGroup>("CanvasGroup")
        .Property("alpha", &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::SetIgnoreParentGroups);
}

}  // namespace

// The built-in types are added during construction, so every registry knows them before anything
// else can be registered.
ComponentRegistry::ComponentRegistry() {
    RegisterSceneTypes(*this);
}

ComponentRegistry& ComponentRegistry::Global() {
    // Created on the first call, which lets static initialisers elsewhere register types without
    // depending on the order in which source files are initialised.
    static ComponentRegistry registry;
    return registry;
}

// Registering the same name and type again returns the existing entry and ignores the new factory
// and check, so repeating a registration is harmless to the tables. The same name with a different
// type throws, because lookups by name could not tell the two apart.
ComponentType& ComponentRegistry::AddComponentType(const std::string& name, std::type_index type,
                                                   ComponentType::Factory factory,
                                                   ComponentType::InstanceCheck isInstance) {
    if (name.empty()) throw ArgumentError("A component type needs a name.");
    if (auto it = _components.find(name); it != _components.end()) {
        if (it->second->type() != type)
            throw ArgumentError("The component type name \"" + name + "\" is already taken by " +
                                ReadableTypeName(it->second->type()) + ".");
        return *it->second;
    }
    auto added = std::make_unique<ComponentType>(name, type, std::move(factory), std::move(isInstance));
    // The reference is taken before the pointer is moved into the map. The ComponentType lives on
    // the heap and keeps its address, so this reference and the pointer in _componentsByType stay
    // valid as the map grows.
    ComponentType& result = *added;
    _components.emplace(name, std::move(added));
    _componentsByType.emplace(type, &result);  // the first name stays the type's own
    return result;
}

RecordType& ComponentRegistry::AddRecordType(const std::string& name, std::type_index type) {
    // Indexing creates an empty slot for a new type, which is then filled. A later call for the
    // same type returns the first record and ignores the name it was given.
    auto& slot = _records[type];
    if (!slot) slot = std::make_unique<RecordType>(name, type);
    return *slot;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = _components.find(name);
    return it == _components.end() ? nullptr : it->second.get();
}

ComponentType* ComponentRegistry::Find(std::string_view name) {
    auto it = _components.find(name);
    return it == _components.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::FindByType(std::type_index type) const {
    auto it = _componentsByType.find(type);
    return it == _componentsByType.end() ? nullptr : it->second;
}

const RecordType* ComponentRegistry::FindRecord(std::type_index type) const {
    auto it = _records.find(type);
    return it == _records.end() ? nullptr : it->second.get();
}

// Null means the type was never registered, which callers can tell apart from a registered enum
// with no values.
const std::vector<ComponentRegistry::EnumValue>* ComponentRegistry::FindEnum(std::type_index type) const {
    auto it = _enums.find(type);
    return it == _enums.end() ? nullptr : &it->second;
}

std::vector<const ComponentType::Property*> ComponentRegistry::PropertiesOf(const ComponentType& type) const {
    // The chain is gathered from the derived type up to its furthest base and then walked
    // backwards, so base properties come first. If the base has a and b and the derived type has b
    // and c, the result is the base's a, the derived b and then c.
    std::vector<const ComponentType*> chain{&type};
    for (const ComponentType* current = &type; !current->baseName().empty();) {
        const ComponentType* base = Find(current->baseName());
        if (!base)
            throw InvalidOperation("The component type " + current->name() + " inherits from \"" +
                                   current->baseName() + "\", which is not registered.");
        // Without this test, two types naming each other as base would keep the loop running
        // forever. It catches a cycle anywhere in the chain, not only one that returns to the
        // starting type.
        if (std::find(chain.begin(), chain.end(), base) != chain.end())
            throw InvalidOperation("The component type " + type.name() + " inherits from itself.");
        chain.push_back(base);
        current = base;
    }
    std::vector<const ComponentType::Property*> properties;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& property : (*it)->ownProperties()) {
            // A derived type's setter of the same name replaces the base's in its place.
            auto same =
                std::find_if(properties.begin(), properties.end(),
                             [&](const ComponentType::Property* p) { return p->name == property.name; });
            if (same != properties.end())
                *same = &property;
            else
                properties.push_back(&property);
        }
    return properties;
}

// Component names win over record names, and an unregistered type still gets a readable name, so
// error messages can use this for any type.
std::string ComponentRegistry::NameOf(std::type_index type) const {
    if (const ComponentType* component = FindByType(type)) return component->name();
    if (const RecordType* record = FindRecord(type)) return record->name();
    return ReadableTypeName(type);
}

// Lists registered names rather than types, so a type registered under two names appears twice.
std::vector<std::string> ComponentRegistry::ComponentNames() const {
    std::vector<std::string> names;
    for (const auto& [name, type] : _components) names.push_back(name);
    return names;
}

}  // namespace engine
