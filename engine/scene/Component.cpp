#include "engine/scene/Component.h"

#include "engine/scene/Field.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/KeepAlive.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace detail {
std::string DemangledName(const std::type_info& type) {
    int status = 0;
    char* out = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && out ? out : type.name();
    std::free(out);
    return name;
}

void ThrowMissingReference(const std::type_info& type) {
    throw MissingReference("The object of type '" + DemangledName(type) +
                           "' has been destroyed but you are still trying to access it.");
}

void ThrowNotShared(const std::type_info& type) {
    throw InvalidOperation("The " + DemangledName(type) +
                           " is not shared yet (asked in its constructor?): work that outlives the call "
                           "cannot hold it.");
}
}  // namespace detail

GameObject& Component::gameObject() const {
    if (!_gameObject) throw MissingReference("The component is not attached to a game object.");
    return *_gameObject;
}

RectTransform& Component::rectTransform() const {
    return gameObject().rectTransform();
}
Scene& Component::scene() const {
    return gameObject().scene();
}

std::string Component::TypeName() const {
    return detail::DemangledName(typeid(*this));
}

void Component::CopyDeclaredFrom(const Component& original) {
    _enabled = original._enabled;
    // The same class declares the same fields in the same order.
    if (_fields.size() != original._fields.size())
        throw InvalidOperation("A copy of " + original.TypeName() + " declares other fields than its original.");
    for (std::size_t i = 0; i < _fields.size(); ++i) _fields[i]->CopyFrom(*original._fields[i]);
}

void Component::RemapReferences(const ReferenceRemap& remap) {
    for (FieldBase* field : _fields) field->Remap(remap);
}

FieldBase* Component::FindField(std::string_view name) const {
    for (FieldBase* field : _fields)
        if (name == field->name()) return field;
    return nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_gameObject) RefreshActivation();
}

bool Component::isActiveAndEnabled() const {
    return _enabled && !IsDestroyed() && _gameObject && _gameObject->activeInHierarchy();
}

void Component::RefreshActivation() {
    if (IsDestroyed() || !_gameObject) return;
    const bool objectActive = _gameObject->activeInHierarchy();
    if (objectActive && !_awoken) {
        _awoken = true;
        for (FieldBase* field : _fields) field->Bind(*this);
        Awake();
    }
    const bool shouldBeEnabled = objectActive && _enabled && !IsDestroyed();
    if (shouldBeEnabled && !_enableCalled) {
        _enableCalled = true;
        _gameObject->scene().MarkComponentsDirty();
        OnEnable();
    } else if (!shouldBeEnabled && _enableCalled) {
        _enableCalled = false;
        _gameObject->scene().MarkComponentsDirty();
        OnDisable();
    }
}

void Component::RunStartIfNeeded() {
    if (_started || !isActiveAndEnabled()) return;
    _started = true;
    Start();
}

void Component::Detach() {
    if (_gameObject) _gameObject->scene().MarkComponentsDirty();
    if (_enableCalled) {
        _enableCalled = false;
        OnDisable();
    }
    if (_awoken) OnDestroy();
    MarkDestroyed();
    _gameObject = nullptr;  // a component kept alive past its object must not reach it
}

}  // namespace engine
