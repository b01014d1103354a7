#pragma once
// Finds overlapping box colliders once per frame and reports when an overlap starts or ends to the
// collision handlers on both objects. A pair counts when both colliders are active and enabled, at
// least one object has a Rigidbody, and each collider's mask holds the other's layer.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/BoxCollider.h"

namespace engine {

class GameObject;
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

    // What a pair test reads of a collider, gathered once a frame.
    struct Entry {
        const GameObject* object;
        Rect bounds;  // in world space; only when some collider has a body
        std::uint32_t layerBit;
        std::uint32_t mask;
        bool body;
    };

    std::vector<BoxCollider*> _colliders;  // reused each frame
    std::vector<Entry> _entries;           // of each collider, reused each frame
    std::vector<Contact> _contacts;
    // Each contact's colliders as they are this frame (null once gone), in the contacts' order.
    std::vector<std::pair<BoxCollider*, BoxCollider*>> _known;
};

}  // namespace engine
