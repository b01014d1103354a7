#pragma once
// Tells components when their rectangle's size changed (OnRectTransformDimensionsChange), by
// comparing each active rectangle's size with the size seen last time. Runs only in frames in which
// the scene's layout version moved.
//
// Performance rule: the size table is reused; it grows only when new objects appear.

#include <cstdint>
#include <unordered_map>
#include <vector>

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
        const RectTransform* rect = nullptr;
        Vec2 size;
    };
    void Visit(GameObject& object, Vec2 parentSize, int& notified);

    // In walk order; an entry that no longer matches its object (the tree changed) is replaced.
    std::vector<Seen> _sizes;
    std::unordered_map<const RectTransform*, Vec2> _moved;
    std::size_t _index = 0;
    unsigned long long _version = 0;
    std::uint32_t _pass = 0;
};

}  // namespace engine
