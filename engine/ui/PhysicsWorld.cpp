/*
 * Detects when the bounds of box colliders start and stop overlapping and tells the handlers on
 * both objects; nothing is moved or pushed. Colliders enter and leave one shared list as they are
 * enabled and disabled, and each Step picks out those of its scene. Contacts survive from step to
 * step, and their seen flag separates overlaps that continue from those that ended.
 */
#include "engine/ui/PhysicsWorld.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

// Transforms all four corners, since under rotation any of them can be the extreme one. The result
// is upright and can exceed the box: a 2 × 2 square turned by 45° gets bounds about 2.83 wide.
Rect BoxCollider::WorldBounds() const {
    const Affine2 m = rectTransform().localToWorld();
    const Vec2 h{_size->x * 0.5f, _size->y * 0.5f};
    const Vec2 pts[4] = {m.Apply(_center + Vec2{-h.x, -h.y}), m.Apply(_center + Vec2{-h.x, h.y}),
                         m.Apply(_center + Vec2{h.x, h.y}), m.Apply(_center + Vec2{h.x, -h.y})};
    Vec2 mn = pts[0], mx = pts[0];
    for (const Vec2& p : pts) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return Rect::MinMax(mn, mx);
}

// Being a local static, the list is created on first use, whatever the start-up order. It spans
// all scenes, which is why Step filters by scene.
std::vector<Handle<BoxCollider>>& PhysicsWorld::EnabledColliders() {
    static std::vector<Handle<BoxCollider>> colliders;
    return colliders;
}

void BoxCollider::OnEnable() {
    PhysicsWorld::EnabledColliders().emplace_back(this);
}

void BoxCollider::OnDisable() {
    auto& list = PhysicsWorld::EnabledColliders();
    // Also drops entries whose handle no longer resolves, so they do not pile up.
    std::erase_if(list, [this](const Handle<BoxCollider>& h) { return h.Owner() == this || !h; });
}

namespace {
bool HasBody(const BoxCollider& c) {
    return static_cast<bool>(c.gameObject().GetComponent<Rigidbody>());
}

// self's object receives the event and other is what its handler is told about.
template <class F>
void Notify(BoxCollider& self, BoxCollider& other, F&& fn) {
    ExecuteEvents::Execute<ICollisionHandler>(&self.gameObject(),
                                              [&](ICollisionHandler& h) { fn(h, other); });
}
}  // namespace

void PhysicsWorld::Step(Scene& scene) {
    _colliders.clear();
    for (const auto& h : EnabledColliders())
        if (BoxCollider* c = h.TryGet(); c && &c->gameObject().scene() == &scene && c->isActiveAndEnabled())
            _colliders.push_back(c);
    // Only pairs with a body collide: without any body (click areas only) no pair is looked at. A list
    // of ad cards has dozens of colliders in view, half of them with bodies, so what a pair reads is
    // gathered once a frame: each collider's body (a search of its object's components), bounds,
    // object and layers, and each known contact's colliders (a handle lookup each).
    _entries.clear();
    bool anyBody = false;
    for (BoxCollider* c : _colliders) {
        const bool body = HasBody(*c);
        anyBody |= body;
        // Entries share their index with _colliders. Bounds stay empty until a body is known to
        // exist. Layer 3 becomes bit 8; the layer has to be within 0..31 for the shift.
        _entries.push_back({&c->gameObject(), {}, 1u << c->layer(), c->layerMask(), body});
    }
    _known.clear();
    for (auto& contact : _contacts) {
        contact.seen = false;
        // Shares its index with _contacts. A collider that is gone gives null here, which matches
        // no live pair, so its contact stays unseen and ends below.
        _known.emplace_back(contact.a.TryGet(), contact.b.TryGet());
    }
    if (anyBody)
        for (std::size_t i = 0; i < _colliders.size(); ++i) _entries[i].bounds = _colliders[i]->WorldBounds();

    // Without any body the loop is skipped, no contact is seen, and all earlier ones end in this
    // step.
    for (std::size_t i = 0; anyBody && i < _entries.size(); ++i) {
        for (std::size_t j = i + 1; j < _entries.size(); ++j) {
            const Entry& ei = _entries[i];
            const Entry& ej = _entries[j];
            if (!ei.body && !ej.body) continue;
            // Both masks have to accept the other's layer; one side alone is not enough.
            if (ei.object == ej.object || !(ei.mask & ej.layerBit) || !(ej.mask & ei.layerBit)) continue;
            if (!ei.bounds.Overlaps(ej.bounds)) continue;
            BoxCollider& a = *_colliders[i];
            BoxCollider& b = *_colliders[j];
            // Tried both ways round, because a collider that was disabled and enabled again moves
            // to the end of the list.
            const auto known = std::find_if(_known.begin(), _known.end(), [&](const auto& pair) {
                return (pair.first == &a && pair.second == &b) || (pair.first == &b && pair.second == &a);
            });
            if (known != _known.end()) {
                _contacts[static_cast<std::size_t>(known - _known.begin())].seen = true;
                continue;
            }
            // Recorded in both lists before any handler runs, which keeps their indices in step.
            _contacts.push_back({Handle<BoxCollider>(&a), Handle<BoxCollider>(&b), true});
            _known.emplace_back(&a, &b);
            // The first handler may destroy either collider, so handles decide whether the second
            // call is still possible.
            Handle<BoxCollider> ha(&a), hb(&b);
            Notify(a, b, [](ICollisionHandler& h, BoxCollider& o) { h.OnCollisionEnter(o); });
            if (ha && hb) Notify(b, a, [](ICollisionHandler& h, BoxCollider& o) { h.OnCollisionEnter(o); });
        }
    }
    // Overlaps that ended (also by a collider being disabled or destroyed).
    for (std::size_t k = 0; k < _contacts.size();) {
        if (_contacts[k].seen) {
            // Advances only past a contact that is kept; after an erase, the next one already sits
            // at k.
            ++k;
            continue;
        }
        // Copied because the entry is erased before the handlers run.
        Contact ended = _contacts[k];
        _contacts.erase(_contacts.begin() + static_cast<std::ptrdiff_t>(k));
        BoxCollider* a = ended.a.TryGet();
        BoxCollider* b = ended.b.TryGet();
        // If either collider is gone, the contact ends without an exit event for the other one
        // too.
        if (a && b) {
            Notify(*a, *b, [](ICollisionHandler& h, BoxCollider& o) { h.OnCollisionExit(o); });
            if (ended.a && ended.b)
                Notify(*b, *a, [](ICollisionHandler& h, BoxCollider& o) { h.OnCollisionExit(o); });
        }
    }
}

}  // namespace engine
