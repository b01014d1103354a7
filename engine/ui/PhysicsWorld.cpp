#include "engine/ui/PhysicsWorld.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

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

std::vector<Handle<BoxCollider>>& PhysicsWorld::EnabledColliders() {
    static std::vector<Handle<BoxCollider>> colliders;
    return colliders;
}

void BoxCollider::OnEnable() {
    PhysicsWorld::EnabledColliders().emplace_back(this);
}

void BoxCollider::OnDisable() {
    auto& list = PhysicsWorld::EnabledColliders();
    std::erase_if(list, [this](const Handle<BoxCollider>& h) { return h.Owner() == this || !h; });
}

namespace {
bool HasBody(const BoxCollider& c) {
    return static_cast<bool>(c.gameObject().GetComponent<Rigidbody>());
}

bool LayersMeet(const BoxCollider& a, const BoxCollider& b) {
    return (a.layerMask() & (1u << b.layer())) && (b.layerMask() & (1u << a.layer()));
}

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
    for (auto& contact : _contacts) contact.seen = false;
    // Only pairs with a body collide: without any body (click areas only, as in lists of ad cards) no
    // pair is looked at, so many colliders cost a pass over them, not one over their pairs.
    // Each collider's body and bounds are looked up once a frame, not once a pair: a list of ad cards
    // has dozens of colliders, half of them with bodies, and a body is a search of the object's
    // components.
    _hasBody.assign(_colliders.size(), false);
    bool anyBody = false;
    for (std::size_t i = 0; i < _colliders.size(); ++i) anyBody |= (_hasBody[i] = HasBody(*_colliders[i]));
    _bounds.clear();
    if (anyBody)
        for (const BoxCollider* c : _colliders) _bounds.push_back(c->WorldBounds());

    for (std::size_t i = 0; anyBody && i < _colliders.size(); ++i) {
        for (std::size_t j = i + 1; j < _colliders.size(); ++j) {
            if (!_hasBody[i] && !_hasBody[j]) continue;
            BoxCollider& a = *_colliders[i];
            BoxCollider& b = *_colliders[j];
            if (&a.gameObject() == &b.gameObject() || !LayersMeet(a, b)) continue;
            if (!_bounds[i].Overlaps(_bounds[j])) continue;
            auto it = std::find_if(_contacts.begin(), _contacts.end(), [&](const Contact& c) {
                return (c.a.TryGet() == &a && c.b.TryGet() == &b) ||
                       (c.a.TryGet() == &b && c.b.TryGet() == &a);
            });
            if (it != _contacts.end()) {
                it->seen = true;
                continue;
            }
            _contacts.push_back({Handle<BoxCollider>(&a), Handle<BoxCollider>(&b), true});
            Handle<BoxCollider> ha(&a), hb(&b);
            Notify(a, b, [](ICollisionHandler& h, BoxCollider& o) { h.OnCollisionEnter(o); });
            if (ha && hb) Notify(b, a, [](ICollisionHandler& h, BoxCollider& o) { h.OnCollisionEnter(o); });
        }
    }
    // Overlaps that ended (also by a collider being disabled or destroyed).
    for (std::size_t k = 0; k < _contacts.size();) {
        if (_contacts[k].seen) {
            ++k;
            continue;
        }
        Contact ended = _contacts[k];
        _contacts.erase(_contacts.begin() + static_cast<std::ptrdiff_t>(k));
        BoxCollider* a = ended.a.TryGet();
        BoxCollider* b = ended.b.TryGet();
        if (a && b) {
            Notify(*a, *b, [](ICollisionHandler& h, BoxCollider& o) { h.OnCollisionExit(o); });
            if (ended.a && ended.b)
                Notify(*b, *a, [](ICollisionHandler& h, BoxCollider& o) { h.OnCollisionExit(o); });
        }
    }
}

}  // namespace engine
