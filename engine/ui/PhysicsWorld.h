#pragma once
// Finds overlapping box colliders once per frame and reports when an overlap starts or ends to the
// collision handlers on both objects. A pair counts when both colliders are active and enabled, at
// least one object has a Rigidbody, and each collider's mask holds the other's layer.

#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/BoxCollider.h"

namespace engine {

class Scene;

class PhysicsWorld {
public:
    void Step(Scene& scene);
    // The enabled colliders of every scene (BoxCollider keeps the list).
    static std::vector<Handle<BoxCollider>>& EnabledColliders();
    std::size_t ContactCount() const { return _contacts.size(); }

private:
    struct Contact {
        Handle<BoxCollider> a;
        Handle<BoxCollider> b;
        bool seen = false;
    };

    std::vector<BoxCollider*> _colliders;  // reused each frame
    std::vector<bool> _hasBody;            // of each collider, reused each frame
    std::vector<Rect> _bounds;             // of each collider in world space, reused each frame
    std::vector<Contact> _contacts;
};

}  // namespace engine
