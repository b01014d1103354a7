#pragma once
// Tells components when their rectangle's size changed (OnRectTransformDimensionsChange), by
// comparing each active rectangle's size with the size seen last time. Runs only in frames in which
// the scene's layout version moved.
//
// Performance rule: the size table is reused; it grows only when new objects appear.

#include <cstdint>
#include <unordered_map>

#include "engine/scene/Math.h"

namespace engine {

class GameObject;
class RectTransform;
class Scene;

class DimensionTracker {
public:
    // Returns how many objects were notified.
    int Check(Scene& scene);

private:
    struct Seen {
        Vec2 size;
        std::uint32_t pass = 0;
    };
    void Visit(GameObject& object, int& notified);

    std::unordered_map<const RectTransform*, Seen> _sizes;
    unsigned long long _version = 0;
    std::uint32_t _pass = 0;
};

}  // namespace engine
