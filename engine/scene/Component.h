#pragma once
// A behaviour attached to a GameObject. The engine calls its lifecycle in this order: Awake when its
// object first becomes active, OnEnable/OnDisable as it becomes active-and-enabled or stops being so,
// Start before its first Update, Update and LateUpdate each frame, OnDestroy at the end of the frame
// in which it was destroyed.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/scene/FieldTable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class GameObject;
class RectTransform;
class Scene;
class IInjector;
class ReferenceRemap;
class FieldBase;
class Component;

// The declared fields of one component: a view over its class's field table.
class FieldList {
public:
    FieldList(const Component* owner, const std::vector<FieldEntry>* table) : _owner(owner), _table(table) {}
    std::size_t size() const { return _table ? _table->size() : 0; }
    bool empty() const { return size() == 0; }
    FieldRef operator[](std::size_t i) const {
        const FieldEntry& entry = (*_table)[i];
        return FieldRef(reinterpret_cast<FieldBase*>(const_cast<char*>(reinterpret_cast<const char*>(_owner)) +
                                                     entry.offset),
                        &entry);
    }

    class iterator {
    public:
        iterator(const FieldList* list, std::size_t i) : _list(list), _i(i) {}
        FieldRef operator*() const { return (*_list)[_i]; }
        iterator& operator++() {
            ++_i;
            return *this;
        }
        bool operator!=(const iterator& other) const { return _i != other._i; }

    private:
        const FieldList* _list;
        std::size_t _i;
    };
    iterator begin() const { return {this, 0}; }
    iterator end() const { return {this, size()}; }

private:
    const Component* _owner;
    const std::vector<FieldEntry>* _table;
};

class Component : public SceneObject {
public:
    Component() = default;
    // Copies are made by Clone: a fresh component that takes the original's declared fields.
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& gameObject() const;
    RectTransform& rectTransform() const;
    Scene& scene() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // A copy of this component for Instantiate (ComponentT implements it): constructed fresh, with the
    // enabled flag and every declared field (Field.h) taken from this one; nothing else is copied.
    virtual std::shared_ptr<Component> Clone() const = 0;
    // Points handles that lead into the copied tree at their copies: every declared reference field.
    // Override only for references kept outside scene fields, and call the base.
    virtual void RemapReferences(const ReferenceRemap& remap);

    // The declared scene fields (Field.h), bases first, in declaration order. Known once the component
    // was attached to an object or made by Clone.
    FieldList fields() const { return FieldList(this, _fieldTable); }
    // The declared field of that name, or an empty one.
    FieldRef FindField(std::string_view name) const;
    // Field injection by the container, before the component's first frame.
    virtual void Inject(IInjector&) {}

    // Lifecycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Notifications.
    virtual void OnTransformChildrenChanged() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnCanvasGroupChanged() {}

    // Readable name of the dynamic type, for errors and tree dumps.
    std::string TypeName() const;

protected:
    // The owner, or null while the component is not attached yet.
    GameObject* owner() const { return _gameObject; }

private:
    friend class GameObject;
    friend class Scene;
    friend class FieldBase;

    // Runs Awake/OnEnable/OnDisable so that the component's state matches its object's activity.
    void RefreshActivation();
    void RunStartIfNeeded();
    void Detach();
    // Takes the enabled flag and the declared fields of the component this one is a copy of.
    void CopyDeclaredFrom(const Component& original);
    // After construction: takes the fields this component's members entered while it was made and
    // keeps them as its class's offsets (one table per class, shared by every instance).
    void AdoptFields();
    // A field being constructed enters itself for its owner.
    static void EnterField(Component* owner, FieldBase* field, const char* name, const FieldOps& ops);

    GameObject* _gameObject = nullptr;  // the owner; it outlives its components
    const std::vector<FieldEntry>* _fieldTable = nullptr;  // the class's, from AdoptFields

    template <class Derived, class Base>
    friend class ComponentT;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;
    bool _started = false;
};

// Implements Clone: a default-constructed Derived that takes this one's declared fields.
template <class Derived, class Base = Component>
class ComponentT : public Base {
public:
    using Base::Base;
    std::shared_ptr<Component> Clone() const override {
        if constexpr (std::is_default_constructible_v<Derived>) {
            auto copy = std::make_shared<Derived>();
            static_cast<Component&>(*copy).AdoptFields();
            static_cast<Component&>(*copy).CopyDeclaredFrom(*this);
            return copy;
        } else {
            throw InvalidOperation("A " + this->TypeName() + " cannot be copied: it has no default constructor.");
        }
    }
};

}  // namespace engine
