#pragma once
// Scene fields: a component's fields declared once, as members that describe themselves.
//
//   engine::Widget<engine::Button> backButton{this, "backButton"};                  // found by name
//   engine::Widget<engine::Toggle> soundToggle{this, "soundToggle", engine::Optional};
//   engine::Ref<RootCanvas> rootCanvas{this, "rootCanvas"};                          // a reference
//   engine::Value<float> fadeDuration{this, "fadeDuration", 0.25f};                  // a value
//   engine::Asset<engine::Sprite> icon{this, "icon"};                                // an asset by key
//
// Each field enters itself for its component as it is constructed, in declaration order (bases
// first); the first component of a class makes the class's field table (FieldTable.h), so a field
// holds nothing but its value, and a component one pointer to its class's table. That one list is
// what the engine reads everywhere else: a copy made by Instantiate is a freshly
// constructed component that takes these fields, and only these, from the original, then points
// references into the copied tree at their copies; a widget still unset when its object wakes is
// looked up by name under the object; scene files set fields by name. Every other member (injected
// services, connections, tasks, caches, state of work in flight) starts in a copy from its
// initialiser, as in a new component. So a component needs neither a copy constructor nor a
// reference remap of its own, and runtime state needs no marking.
//
// A field copied on its own (`auto button = view.backButton;`) is a plain value of its kind: it
// belongs to no component.

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/FieldTable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/ReferenceRemap.h"
#include "engine/scene/serialization/ValueReader.h"
#include "engine/scene/serialization/WidgetBinding.h"

namespace engine {

class Component;
class GameObject;
class LoadContext;

enum class FieldNeed { Required, Optional };
inline constexpr FieldNeed Required = FieldNeed::Required;
inline constexpr FieldNeed Optional = FieldNeed::Optional;

// The empty base of every field. Constructed, it enters the field for its component; the engine
// reads it through the component's fields() (FieldTable.h), so a field holds nothing but its value.
class FieldBase {
protected:
    FieldBase(Component* owner, const char* name, const FieldOps& ops);
    // A copy on its own: entered for no component.
    FieldBase(const FieldBase&) = default;
    // Assigning a field assigns its value only.
    FieldBase& operator=(const FieldBase&) { return *this; }
    ~FieldBase() = default;

    [[noreturn]] static void ThrowMissingReference(const Component& owner, const char* name);
};

// A scene reference: remapped in copies and set from scene files; never looked up by name. A
// required one that is still empty when its owner wakes is a MissingReference error.
template <class T>
class Ref : public Handle<T>, public FieldBase {
public:
    Ref(Component* owner, const char* name, FieldNeed need = Optional) : Ref(owner, name, need, Ops()) {}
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
    FieldNeed need() const { return _need; }

protected:
    Ref(Component* owner, const char* name, FieldNeed need, const FieldOps& ops)
        : FieldBase(owner, name, ops), _need(need) {}

    static void Load(FieldBase& field, const nlohmann::json& value, LoadContext& context) {
        static_cast<Ref&>(field).Handle<T>::operator=(ValueReader<Handle<T>>::Read(value, context));
    }
    static void Copy(FieldBase& field, const FieldBase& original) {
        static_cast<Ref&>(field).Handle<T>::operator=(static_cast<const Ref&>(original).handle());
    }
    static void RemapField(FieldBase& field, const ReferenceRemap& remap) {
        remap(static_cast<Handle<T>&>(static_cast<Ref&>(field)));
    }

private:
    static void BindField(FieldBase& field, const Component& owner, const char* name) {
        auto& ref = static_cast<Ref&>(field);
        if (ref._need == Required && !ref.IsAlive()) ThrowMissingReference(owner, name);
    }
    static const FieldOps& Ops() {
        static constexpr FieldOps ops{FieldKind::Reference, &Load, &Copy, &RemapField, &BindField};
        return ops;
    }

    FieldNeed _need;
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
    Widget(Component* owner, const char* name, FieldNeed need = Required) : Ref<T>(owner, name, need, Ops()) {}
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

private:
    static void BindField(FieldBase& field, const Component& owner, const char* name) {
        auto& widget = static_cast<Widget&>(field);
        if (widget.IsSet()) return;
        const WidgetNeed widgetNeed = widget.need() == Optional ? WidgetNeed::Optional : WidgetNeed::Required;
        widget.Handle<T>::operator=(BindWidget<T>(field_detail::OwnerObject(owner), name, widgetNeed));
    }
    static const FieldOps& Ops() {
        static constexpr FieldOps ops{FieldKind::Widget, &Ref<T>::Load, &Ref<T>::Copy, &Ref<T>::RemapField, &BindField};
        return ops;
    }
};

// A value set in the scene file (numbers, texts, colours, enumerations, records).
template <class T>
class Value : public FieldBase {
public:
    Value(Component* owner, const char* name, T initial = T{})
        : FieldBase(owner, name, Ops()), _value(std::move(initial)) {}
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

    // Arithmetic reads like the value's own (settings such as sizes and positions are vectors).
    template <class U>
    auto operator+(const U& other) const -> decltype(std::declval<const T&>() + other) {
        return _value + other;
    }
    template <class U>
    auto operator-(const U& other) const -> decltype(std::declval<const T&>() - other) {
        return _value - other;
    }
    template <class U>
    auto operator*(const U& other) const -> decltype(std::declval<const T&>() * other) {
        return _value * other;
    }
    template <class U>
    requires requires(T& v, const U& o) { v += o; } Value& operator+=(const U& other) {
        _value += other;
        return *this;
    }
    template <class U>
    requires requires(T& v, const U& o) { v -= o; } Value& operator-=(const U& other) {
        _value -= other;
        return *this;
    }

private:
    static void Load(FieldBase& field, const nlohmann::json& value, LoadContext& context) {
        static_cast<Value&>(field)._value = ValueReader<T>::Read(value, context);
    }
    static void Copy(FieldBase& field, const FieldBase& original) {
        static_cast<Value&>(field)._value = static_cast<const Value&>(original)._value;
    }
    static const FieldOps& Ops() {
        static constexpr FieldOps ops{FieldKind::Value, &Load, &Copy, nullptr, nullptr};
        return ops;
    }

    T _value;
};

// An asset loaded by its key (a sprite, a font, a sound); shared, never remapped.
template <class T>
class Asset : public std::shared_ptr<T>, public FieldBase {
public:
    Asset(Component* owner, const char* name) : FieldBase(owner, name, Ops()) {}
    Asset(const Asset&) = default;
    Asset& operator=(const Asset& other) {
        std::shared_ptr<T>::operator=(other);
        return *this;
    }
    Asset& operator=(std::shared_ptr<T> asset) {
        std::shared_ptr<T>::operator=(std::move(asset));
        return *this;
    }

private:
    static void Load(FieldBase& field, const nlohmann::json& value, LoadContext& context) {
        static_cast<Asset&>(field).std::shared_ptr<T>::operator=(ValueReader<std::shared_ptr<T>>::Read(value, context));
    }
    static void Copy(FieldBase& field, const FieldBase& original) {
        static_cast<Asset&>(field).std::shared_ptr<T>::operator=(
            static_cast<const std::shared_ptr<T>&>(static_cast<const Asset&>(original)));
    }
    static const FieldOps& Ops() {
        static constexpr FieldOps ops{FieldKind::Asset, &Load, &Copy, nullptr, nullptr};
        return ops;
    }
};

}  // namespace engine
