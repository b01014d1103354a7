#pragma once
// Delivers an event to the handlers of one object, or to the nearest object up the tree that has one.

#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/ui/ComponentCast.h"

namespace engine {

class ExecuteEvents {
public:
    // Calls fn on each active-and-enabled component of the object that implements H; true if any did.
    template <class H, class F>
    static bool Execute(GameObject* object, F&& fn) {
        if (!object || object->IsDestroyed() || !object->activeInHierarchy()) return false;
        bool handled = false;
        // Handlers may add or remove components; walk by index and re-check the size.
        const auto& components = object->components();
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i].get();
            if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
            if (auto* handler = InterfaceOf<H>(c)) {
                fn(*handler);
                handled = true;
                if (object->IsDestroyed()) break;
            }
        }
        return handled;
    }

    // The nearest object from this one upwards that has an enabled H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* object) {
        for (GameObject* o = object; o; o = o->parent()) {
            if (!o->activeInHierarchy()) continue;
            for (const auto& c : o->components())
                if (!c->IsDestroyed() && c->isActiveAndEnabled() && InterfaceOf<H>(c.get())) return o;
        }
        return nullptr;
    }

    // Executes on the nearest handler up the tree; returns the object that handled it, or null.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* object, F&& fn) {
        GameObject* target = GetEventHandler<H>(object);
        if (target) Execute<H>(target, fn);
        return target;
    }
};

}  // namespace engine
