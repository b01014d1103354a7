#pragma once
// A behaviour attached to a GameObject. The engine calls its lifecycle in this order: Awake when its
// object first becomes active, OnEnable/OnDisable as it becomes active-and-enabled or stops being so,
// Start before its first Update, Update and LateUpdate each frame, OnDestroy at the end of the frame
// in which it was destroyed.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class GameObject;
class RectTransform;
class Scene;
class IInjector;
class ReferenceRemap;
class FieldBase;

class Component : public SceneObject {
public:
    Component() = default;
    // A copy belongs to no object until the scene attaches it; only the enabled flag is copied here
    // (the derived classes' members, scene fields among them, copy themselves into this copy).
    Component(const Component& other) : SceneObject(other), _enabled(other._enabled) { t_copying = this; }
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject& gameObject() const;
    RectTransform& rectTransform() const;
    Scene& scene() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // A fresh copy of this component for Instantiate (ComponentT implements it).
    virtual std::shared_ptr<Component> Clone() const = 0;
    // Points handles that lead into the copied tree at their copies: every declared reference field.
    // Override only for references kept outside scene fields, and call the base.
    virtual void RemapReferences(const ReferenceRemap& remap);

    // The declared scene fields (Field.h), bases first, in declaration order.
    const std::vector<FieldBase*>& fields() const { return _fields; }
    FieldBase* FindField(std::string_view name) const;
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

    GameObject* _gameObject = nullptr;  // the owner; it outlives its components
    std::vector<FieldBase*> _fields;    // members of this object; never copied
    // The component whose copy is being made on this thread: its fields enter its list.
    static thread_local Component* t_copying;

    template <class Derived, class Base>
    friend class ComponentT;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;
    bool _started = false;
};

// Implements Clone through the derived class's copy constructor.
template <class Derived, class Base = Component>
class ComponentT : public Base {
public:
    using Base::Base;
    std::shared_ptr<Component> Clone() const override {
        auto copy = std::make_shared<Derived>(static_cast<const Derived&>(*this));
        Component::t_copying = nullptr;
        return copy;
    }
};

}  // namespace engine
