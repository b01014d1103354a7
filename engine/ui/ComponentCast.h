#pragma once
// Finds the interface a component implements (a layout element, a graphic, a pointer handler),
// remembering the answer per dynamic type. dynamic_cast compares type names with this toolchain,
// which the layout, render and event passes cannot afford thousands of times a frame; the offset of
// an interface inside an object of a given dynamic type never changes. Main thread only.

#include <cstddef>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

template <class I>
I* InterfaceOf(Component* component) {
    struct Slot {
        const std::type_info* type;
        std::ptrdiff_t offset;
        bool implements;
    };
    static std::vector<Slot> cache;  // a few dozen types at most: a linear scan of pointers
    const std::type_info* type = &typeid(*component);
    char* base = reinterpret_cast<char*>(component);
    for (const Slot& slot : cache)
        if (slot.type == type) return slot.implements ? reinterpret_cast<I*>(base + slot.offset) : nullptr;
    I* result = dynamic_cast<I*>(component);
    cache.push_back({type, result ? reinterpret_cast<char*>(result) - base : 0, result != nullptr});
    return result;
}

template <class I>
const I* InterfaceOf(const Component* component) {
    return InterfaceOf<I>(const_cast<Component*>(component));
}

}  // namespace engine
