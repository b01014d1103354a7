#pragma once
// Scene fields: a component's fields declared once, as members that describe themselves.
//
//   engine::Widget<engine::Button> backButton{this, "backButton"};                  // found by name
//   engine::Widget<engine::Toggle> soundToggle{this, "soundToggle", engine::Optional};
//   engine::Ref<RootCanvas> rootCanvas{this, "rootCanvas"};                          // a reference
//   engine::Value<float> fadeDuration{this, "fadeDuration", 0.25f};                  // a value
//   engine::Asset<engine::Sprite> icon{this, "icon"};                                // an asset by key
//
// Each field enters itself in its component's field list, in declaration order (bases first). That
// one list is what the engine reads everywhere else: a copy made by Instantiate copies the fields
// with the component (the implicit copy constructor) and points references into the copied tree at
// their copies; a widget still unset when its object wakes is looked up by name under the object;
// scene files set fields by name. State that must not travel with a template copy (connections,
// tasks, caches) is held in NotCopied<T>, which starts empty in a copy. So a component needs neither
// a copy constructor nor a reference remap of its own.

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Handle.h"
#include "engine/scene/ReferenceRemap.h"
#include "engine/scene/serialization/ValueReader.h"
#include "engine/scene/serialization/WidgetBinding.h"

namespace engine {

class Component;
class GameObject;
class LoadContext;

enum class FieldKind { Value, Asset, Reference, Widget };
enum class FieldNeed { Required, Optional };
inline constexpr FieldNeed Required = FieldNeed::Required;
inline constexpr FieldNeed Optional = FieldNeed::Optional;

class FieldBase {
public:
    const char* name() const { return _name; }
    FieldKind kind() const { return _kind; }
    FieldNeed need() const { return _need; }

    // Sets the field from a scene file's value.
    virtual void Load(const nlohmann::json& value, LoadContext& context) = 0;
    // Points a reference into a copied tree at its copy.
    virtual void Remap(const ReferenceRemap&) {}
    // Before the owner's first Awake: widgets look themselves up, required references are checked.
    virtual void Bind(const Component&) {}

protected:
    FieldBase(Component* owner, const char* name, FieldKind kind, FieldNeed need);
    // The copy belongs to the component that the copy is a member of; its place in that component is
    // the same as the original's in its own.
    FieldBase(const FieldBase& other);
    // Assigning a field assigns its value only; it stays in its own component's list.
    FieldBase& operator=(const FieldBase&) { return *this; }
    ~FieldBase() = default;

    [[noreturn]] static void ThrowMissingReference(const Component& owner, const char* name);

private:
    const char* _name;
    std::ptrdiff_t _offset;  // from the owning component
    FieldKind _kind;
    FieldNeed _need;
};

// A scene reference: remapped in copies and set from scene files; never looked up by name. A
// required one that is still empty when its owner wakes is a MissingReference error.
template <class T>
class Ref : public Handle<T>, public FieldBase {
public:
    Ref(Component* owner, const char* name, FieldNeed need = Optional)
        : FieldBase(owner, name, FieldKind::Reference, need) {}
    Ref(const Ref&) = default;
    Ref& operator=(const Ref& other) {
        Handle<T>::operator=(other);
        return *this;
    }
    Ref& operator=(const Handle<T>& handle) {
        Handle<T>::operator=(handle);
        return *this;
    }
    Ref& operator=(T* object) { return *this = Handle<T>(object); }
    Ref& operator=(std::nullptr_t) { return *this = Handle<T>(); }

    const Handle<T>& handle() const { return *this; }

    void Load(const nlohmann::json& value, LoadContext& context) override {
        Handle<T>::operator=(ValueReader<Handle<T>>::Read(value, context));
    }
    void Remap(const ReferenceRemap& remap) override { remap(static_cast<Handle<T>&>(*this)); }
    void Bind(const Component& owner) override {
        if (need() == Required && !this->IsAlive()) ThrowMissingReference(owner, name());
    }

protected:
    Ref(Component* owner, const char* name, FieldKind kind, FieldNeed need) : FieldBase(owner, name, kind, need) {}
};

namespace field_detail {
const GameObject& OwnerObject(const Component& owner);
}

// A widget of a view: like a reference, and looked up by its name under the component's object when
// it is still unset as the object wakes (a template copy's widgets usually are found so). A required
// one that is missing is a MissingWidget error naming the template and the field; an optional one
// stays empty.
template <class T>
class Widget : public Ref<T> {
public:
    Widget(Component* owner, const char* name, FieldNeed need = Required)
        : Ref<T>(owner, name, FieldKind::Widget, need) {}
    Widget(const Widget&) = default;
    Widget& operator=(const Widget& other) {
        Handle<T>::operator=(other);
        return *this;
    }
    Widget& operator=(const Handle<T>& handle) {
        Handle<T>::operator=(handle);
        return *this;
    }
    Widget& operator=(T* object) { return *this = Handle<T>(object); }
    Widget& operator=(std::nullptr_t) { return *this = Handle<T>(); }

    void Bind(const Component& owner) override {
        if (this->IsSet()) return;
        const WidgetNeed widgetNeed = this->need() == Optional ? WidgetNeed::Optional : WidgetNeed::Required;
        Handle<T>::operator=(BindWidget<T>(field_detail::OwnerObject(owner), this->name(), widgetNeed));
    }
};

// A value set in the scene file (numbers, texts, colours, enumerations, records).
template <class T>
class Value : public FieldBase {
public:
    Value(Component* owner, const char* name, T initial = T{})
        : FieldBase(owner, name, FieldKind::Value, Optional), _value(std::move(initial)) {}
    Value(const Value&) = default;
    Value& operator=(const Value& other) {
        _value = other._value;
        return *this;
    }
    Value& operator=(T value) {
        _value = std::move(value);
        return *this;
    }

    operator const T&() const { return _value; }  // NOLINT: reads like the value it holds
    const T& get() const { return _value; }
    T& get() { return _value; }
    const T* operator->() const { return &_value; }
    T* operator->() { return &_value; }

    void Load(const nlohmann::json& value, LoadContext& context) override {
        _value = ValueReader<T>::Read(value, context);
    }

private:
    T _value;
};

// An asset loaded by its key (a sprite, a font, a sound); shared, never remapped.
template <class T>
class Asset : public std::shared_ptr<T>, public FieldBase {
public:
    Asset(Component* owner, const char* name) : FieldBase(owner, name, FieldKind::Asset, Optional) {}
    Asset(const Asset&) = default;
    Asset& operator=(const Asset& other) {
        std::shared_ptr<T>::operator=(other);
        return *this;
    }
    Asset& operator=(std::shared_ptr<T> asset) {
        std::shared_ptr<T>::operator=(std::move(asset));
        return *this;
    }

    void Load(const nlohmann::json& value, LoadContext& context) override {
        std::shared_ptr<T>::operator=(ValueReader<std::shared_ptr<T>>::Read(value, context));
    }
};

// Runtime state of a component that a copy must not share (connections, tasks, caches, results of
// work in flight): the copy starts with a default value. It is used like the value it holds.
template <class T, bool = std::is_class_v<T> && !std::is_final_v<T>>
class NotCopied : public T {
public:
    NotCopied() = default;
    NotCopied(T value) : T(std::move(value)) {}  // NOLINT: initialised like the value
    // Explicit: a component's copy still makes it (members are copied by direct initialisation), but
    // `auto x = member;` does not compile, since it would give an empty value, not the member's.
    explicit NotCopied(const NotCopied&) : T() {}
    // Moving (a wrapper handed on in code, never a component) keeps the value.
    NotCopied(NotCopied&& other) noexcept(std::is_nothrow_move_constructible_v<T>) : T(std::move(other)) {}
    // Assigning one to another (within a component's code) does assign the value.
    NotCopied& operator=(const NotCopied& other) requires std::is_copy_assignable_v<T> {
        T::operator=(other);
        return *this;
    }
    template <class U>
    requires std::is_assignable_v<T&, U&&> NotCopied& operator=(U&& value) {
        T::operator=(std::forward<U>(value));
        return *this;
    }

    // The value itself (named so as not to hide a get() of the value's own, like a shared_ptr's).
    T& held() { return *this; }
    const T& held() const { return *this; }
};

// Numbers, flags, enumerations and pointers: a component copy starts with the value the original
// was made with (its initialiser), not with the original's current value.
template <class T>
class NotCopied<T, false> {
public:
    NotCopied() = default;
    NotCopied(T value) : _value(value), _initial(value) {}  // NOLINT: initialised like the value
    explicit NotCopied(const NotCopied& other) : _value(other._initial), _initial(other._initial) {}
    NotCopied(NotCopied&& other) noexcept : _value(other._value), _initial(other._initial) {}
    NotCopied& operator=(const NotCopied& other) {
        _value = other._value;
        return *this;
    }
    NotCopied& operator=(T value) {
        _value = value;
        return *this;
    }

    T& held() { return _value; }
    const T& held() const { return _value; }
    operator T&() { return _value; }              // NOLINT: reads like the value it holds
    operator const T&() const { return _value; }  // NOLINT
    T operator->() const requires std::is_pointer_v<T> { return _value; }

private:
    T _value{};
    T _initial{};
};

}  // namespace engine
