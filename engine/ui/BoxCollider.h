#pragma once
// A rectangular collision area on an interface object (centred on its pivot, in its local units),
// on a layer (0..31), colliding only with colliders whose layer is in its mask. Objects with a
// Rigidbody take part in collision detection; overlaps start and end as collision enter and exit.

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Field.h"

namespace engine {

class BoxCollider;

// Components that want to hear of collisions on their object.
class ICollisionHandler {
public:
    virtual ~ICollisionHandler() = default;
    virtual void OnCollisionEnter(BoxCollider& other) = 0;
    virtual void OnCollisionExit(BoxCollider& other) = 0;
};

class BoxCollider : public ComponentT<BoxCollider> {
public:
    Vec3 size() const { return _size; }
    void SetSize(Vec3 size) { _size = size; }
    Vec2 center() const { return _center; }
    void SetCenter(Vec2 center) { _center = center; }
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }
    std::uint32_t layerMask() const { return _mask; }
    void SetLayerMask(std::uint32_t mask) { _mask = mask; }

    // The collider's area in world space (bounding box of its rotated rectangle).
    Rect WorldBounds() const;

    // Enabled colliders are listed for the physics step (no tree walk per frame).
    void OnEnable() override;
    void OnDisable() override;

private:
    Value<Vec3> _size{this, "size", {1.f, 1.f, 1.f}};
    Value<Vec2> _center{this, "center"};
    Value<int> _layer{this, "layer", 0};
    Value<std::uint32_t> _mask{this, "layerMask", 0xffffffffu};
};

// Marks an object as a physics body (frozen: interface bodies never move by physics).
class Rigidbody : public ComponentT<Rigidbody> {
public:
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool v) { _useGravity = v; }
    bool freezeAll() const { return _freeze; }
    void SetFreezeAll(bool v) { _freeze = v; }

private:
    Value<bool> _useGravity{this, "useGravity", false};
    Value<bool> _freeze{this, "freezeAll", true};
};

}  // namespace engine
