#include "engine/scene/Field.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

FieldBase::FieldBase(Component* owner, const char* name, FieldKind kind, FieldNeed need)
    : _name(name),
      _offset(reinterpret_cast<const char*>(this) - reinterpret_cast<const char*>(owner)),
      _kind(kind),
      _need(need) {
    owner->_fields.push_back(this);
}

FieldBase::FieldBase(const FieldBase& other)
    : _name(other._name), _offset(other._offset), _kind(other._kind), _need(other._need) {
    // A member of a component copy sits at the same place within it as the original within its own.
    // A field copied on its own (a local copy of a widget handle) belongs to no component.
    auto* owner = reinterpret_cast<Component*>(reinterpret_cast<char*>(this) - _offset);
    if (owner == Component::t_copying) owner->_fields.push_back(this);
}

void FieldBase::ThrowMissingReference(const Component& owner, const char* name) {
    std::string where = owner.TypeName();
    if (const GameObject* object = owner.owner()) where += " on \"" + object->Path() + "\"";
    throw MissingReference("The " + where + " has no " + name + " set.");
}

namespace field_detail {
const GameObject& OwnerObject(const Component& owner) {
    return owner.gameObject();
}
}  // namespace field_detail

}  // namespace engine
