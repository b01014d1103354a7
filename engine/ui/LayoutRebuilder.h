#pragma once
// Rebuilds layout only where something changed. Widgets mark their rectangle when their size
// inputs change (text, sprite, children, activation, resize); before drawing, each marked subtree
// is laid out once from its topmost layout-controlled ancestor.
//
// Performance rules (keep them): a frame with nothing marked does no layout work and allocates
// nothing; a marked subtree is visited a fixed number of times (inputs and sizes, per axis).

#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/RectTransform.h"

namespace engine {

class Scene;

class LayoutRebuilder {
public:
    // Marks the layout that the rectangle takes part in.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Lays out every marked subtree of the scene; returns how many subtrees were rebuilt.
    static int RebuildDirty(Scene& scene);
    // Lays out the rectangle's subtree now (from the rectangle itself).
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    static bool HasDirty(const Scene& scene);
    // Marks every layout root of the scene (after hierarchy changes nobody reported in detail).
    static void MarkAll(Scene& scene);
};

}  // namespace engine
