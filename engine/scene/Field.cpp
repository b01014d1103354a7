/*
 * Holds the field code that needs the complete Component and GameObject types, which the field
 * templates know only by forward declaration.
 */
#include "engine/scene/Field.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

FieldBase::FieldBase(Component* owner, const char* name, const FieldOps& ops) {
    Component::EnterField(owner, this, name, ops);
}

void FieldBase::ThrowMissingReference(const Component& owner, const char* name) {
    std::string where = owner.TypeName();
    // An owner not attached yet has no path, so the message then carries its type alone.
    if (const GameObject* object = owner.owner()) where += " on \"" + object->Path() + "\"";
    throw MissingReference("The " + where + " has no " + name + " set.");
}

namespace field_detail {
const GameObject& OwnerObject(const Component& owner) {
    return owner.gameObject();
}
}  // namespace field_detail

}  // namespace engine
