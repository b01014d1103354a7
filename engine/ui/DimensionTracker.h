#pragma once
// Tells components when their rectangle's size changed (OnRectTransformDimensionsChange), by
// comparing each active rectangle's size with the size seen last time. Runs only in frames in which
// the scene's layout version moved.
//
// Performance rule: the size table is reused; it grows only when new objects appear.

#include <cstdint>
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
    struct Earlier {
        const RectTransform* rect;
        std::size_t index;  // in the previous walk
    };
    void Visit(GameObject& object, Vec2 parentSize, int& notified);
    // The previous walk's entry of that rectangle, or null: the one at the cursor when the tree is
    // as it was, else a binary search of the previous walk sorted by rectangle (made at the first
    // change), after which the cursor goes on from the entry found.
    const Seen* Find(const RectTransform& rect);

    // Both walks in walk order, swapped at each check; their storage and the sorted index are reused,
    // so a frame in which cards come and go allocates nothing once they have grown.
    std::vector<Seen> _sizes;
    std::vector<Seen> _previous;
    std::vector<Earlier> _sorted;
    bool _sortedMade = false;
    std::size_t _cursor = 0;
    unsigned long long _version = 0;
};

}  // namespace engine
