#pragma once
// How the engine reads a component's declared fields (Field.h) without knowing their types: one
// table per class, made from its first instance, of where each field lies, its name and what can be
// done with it. A field itself holds only its value.

#include <cstddef>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Component;
class FieldBase;
class LoadContext;
class ReferenceRemap;

enum class FieldKind { Value, Asset, Reference, Widget };

// What can be done with a field of one kind.
struct FieldOps {
    FieldKind kind;
    // Sets the field from a scene file's value.
    void (*load)(FieldBase& field, const nlohmann::json& value, LoadContext& context);
    // Takes the value of the same field of the component a copy is made from.
    void (*copy)(FieldBase& field, const FieldBase& original);
    // Points a reference into a copied tree at its copy (references only).
    void (*remap)(FieldBase& field, const ReferenceRemap& remap);
    // Before the owner's first Awake: widgets look themselves up, required references are checked.
    void (*bind)(FieldBase& field, const Component& owner, const char* name);
};

struct FieldEntry {
    std::ptrdiff_t offset;  // of the field from its component
    const char* name;
    const FieldOps* ops;
};

// One declared field of one component.
class FieldRef {
public:
    FieldRef() = default;
    FieldRef(FieldBase* field, const FieldEntry* entry) : _field(field), _entry(entry) {}

    explicit operator bool() const { return _field != nullptr; }
    const char* name() const { return _entry->name; }
    FieldKind kind() const { return _entry->ops->kind; }
    // Where the field lies (two fields are the same when their addresses are).
    const FieldBase* address() const { return _field; }

    void Load(const nlohmann::json& value, LoadContext& context) const { _entry->ops->load(*_field, value, context); }
    void CopyFrom(const FieldRef& original) const { _entry->ops->copy(*_field, *original._field); }
    void Remap(const ReferenceRemap& remap) const {
        if (_entry->ops->remap) _entry->ops->remap(*_field, remap);
    }
    void Bind(const Component& owner) const {
        if (_entry->ops->bind) _entry->ops->bind(*_field, owner, _entry->name);
    }

private:
    FieldBase* _field = nullptr;
    const FieldEntry* _entry = nullptr;
};

}  // namespace engine
