/*
 * Holds the shared behaviour of components: finding their declared fields and running their
 * lifecycle. Fields enter a per-thread list while a component is constructed; AdoptFields then
 * turns them into one table of offsets per class, which its objects share. Copying, remapping
 * references and lookup by name walk the fields generically. On the lifecycle side,
 * RefreshActivation compares the wanted state with flags of what has already been called, so that
 * Awake and Start run once and OnEnable and OnDisable alternate, and Detach ends the sequence.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Field.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>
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
    // The demangler allocates its result with malloc, hence std::free, which also accepts null. If
    // demangling fails, the raw type name is used.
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

namespace {
// A field waiting for AdoptFields. The owner is stored because components constructed in between
// put their entries on the same list.
struct Entered {
    const Component* owner;
    FieldBase* field;
    const char* name;
    const FieldOps* ops;
};
// Fields entered by components under construction on this thread.
thread_local std::vector<Entered> t_entered;

std::mutex g_tablesMutex;
// The tables sit behind unique_ptr so that their addresses survive a rehash: components keep a raw
// pointer to theirs. Hold g_tablesMutex while using the map.
std::unordered_map<std::type_index, std::unique_ptr<const std::vector<FieldEntry>>>& Tables() {
    static std::unordered_map<std::type_index, std::unique_ptr<const std::vector<FieldEntry>>> tables;
    return tables;
}

// Takes the owner's entries off the list, in the order they were entered.
std::vector<FieldEntry> TakeEntered(const Component* owner) {
    std::vector<FieldEntry> entries;
    auto& entered = t_entered;
    auto keep = entered.begin();
    for (auto it = entered.begin(); it != entered.end(); ++it) {
        // Offsets from the owner's address are the same for all objects of a class, which is what
        // lets them share a table. Other owners' entries are moved forward in place: from A, B, A,
        // taking A returns two entries and leaves B.
        if (it->owner == owner)
            entries.push_back({reinterpret_cast<const char*>(it->field) - reinterpret_cast<const char*>(owner),
                               it->name, it->ops});
        else
            *keep++ = *it;
    }
    entered.erase(keep, entered.end());
    return entries;
}

// Compares positions and operations in order; names are not compared.
bool SameLayout(const std::vector<FieldEntry>& a, const std::vector<FieldEntry>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].offset != b[i].offset || a[i].ops != b[i].ops) return false;
    return true;
}
}  // namespace

// Stores addresses, so the name and ops must stay valid after this call.
void Component::EnterField(Component* owner, FieldBase* field, const char* name, const FieldOps& ops) {
    t_entered.push_back({owner, field, name, &ops});
}

Component::~Component() {
    // Made but never attached (a component on the stack): its entries must not outlive it.
    if (!_fieldTable && !t_entered.empty()) TakeEntered(this);
}

// Must run after construction, when typeid(*this) gives the final class. The first object of a
// class sets its table and later ones must match it, so a field that is declared conditionally
// makes this throw. A second call does nothing.
void Component::AdoptFields() {
    if (_fieldTable) return;
    std::vector<FieldEntry> entries = TakeEntered(this);
    const std::lock_guard lock(g_tablesMutex);
    auto& table = Tables()[std::type_index(typeid(*this))];
    if (!table)
        table = std::make_unique<const std::vector<FieldEntry>>(std::move(entries));
    else if (!SameLayout(*table, entries))
        throw InvalidOperation("A " + TypeName() + " declared other fields than the first of its class.");
    _fieldTable = table.get();
}

void Component::CopyDeclaredFrom(const Component& original) {
    // Set directly, without RefreshActivation, so copying triggers no callbacks. The awoken and
    // started flags are not copied.
    _enabled = original._enabled;
    const FieldList mine = fields();
    const FieldList theirs = original.fields();
    // The same class declares the same fields in the same order.
    if (mine.size() != theirs.size())
        throw InvalidOperation("A copy of " + original.TypeName() + " declares other fields than its original.");
    for (std::size_t i = 0; i < mine.size(); ++i) mine[i].CopyFrom(theirs[i]);
}

void Component::RemapReferences(const ReferenceRemap& remap) {
    for (FieldRef field : fields()) field.Remap(remap);
}

FieldRef Component::FindField(std::string_view name) const {
    for (FieldRef field : fields())
        if (name == field.name()) return field;
    // An unknown name gives an empty FieldRef, so the caller has to check the result.
    return {};
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before attachment just the flag changes; it is taken into account once the component is
    // activated.
    if (_gameObject) RefreshActivation();
}

bool Component::isActiveAndEnabled() const {
    return _enabled && !IsDestroyed() && _gameObject && _gameObject->activeInHierarchy();
}

void Component::RefreshActivation() {
    if (IsDestroyed() || !_gameObject) return;
    const bool objectActive = _gameObject->activeInHierarchy();
    if (objectActive && !_awoken) {
        // The flag is set before the call, so an Awake that leads back here does not run twice.
        // Fields are bound first, so Awake already finds them bound.
        _awoken = true;
        for (FieldRef field : fields()) field.Bind(*this);
        Awake();
    }
    // The enabled flag and the destroyed state are read after Awake, so a component that disables
    // or destroys itself there gets no OnEnable.
    const bool shouldBeEnabled = objectActive && _enabled && !IsDestroyed();
    if (shouldBeEnabled && !_enableCalled) {
        // Recorded before the callback: if OnEnable disables the component, the nested call sees
        // the flag and runs OnDisable.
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
    // Can be called repeatedly: a disabled component keeps its Start until a later call finds it
    // active.
    if (_started || !isActiveAndEnabled()) return;
    _started = true;
    Start();
}

void Component::Detach() {
    if (_gameObject) _gameObject->scene().MarkComponentsDirty();
    // OnDisable comes before OnDestroy, and both can still reach the game object because the
    // pointer is cleared last. A component that was never awoken gets neither call.
    if (_enableCalled) {
        _enableCalled = false;
        OnDisable();
    }
    if (_awoken) OnDestroy();
    MarkDestroyed();
    _gameObject = nullptr;  // a component kept alive past its object must not reach it
}

}  // namespace engine
