#pragma once
// Walks the scene in draw order: root canvases by sorting order, then the hierarchy. Canvas groups
// multiply their alpha into their subtree, masks clip it, and what lies outside the screen or the
// clip is skipped. The same walk answers raycasts, top-most element first.
//
// Performance rules (keep them): a steady frame allocates nothing (the root list is a reused
// buffer); a child of a layout group that lies wholly outside the clip is skipped with its subtree
// (layout-driven children keep their content inside their rectangle), so a long scroll list costs
// only the cards on screen plus one rectangle test per card.

#include <optional>
#include <vector>

#include "engine/scene/Math.h"

namespace engine {

class GameObject;
class Graphic;
class Renderer;
class Scene;

class UiRenderPass {
public:
    void Render(Scene& scene, Renderer& renderer, Color background);
    // The top-most raycast target under the point whose every canvas group blocks raycasts, or null.
    GameObject* Raycast(Scene& scene, Vec2 screenPoint);

    int drawnGraphics() const { return _drawn; }
    int culledGraphics() const { return _culled; }

private:
    struct Walk;
    void SortedRoots(Scene& scene);
    void DrawObject(GameObject& object, float alpha, const std::optional<Rect>& clip, Renderer& renderer);
    void HitObject(GameObject& object, bool blocked, const std::optional<Rect>& clip, Vec2 point,
                   GameObject*& hit);

    std::vector<GameObject*> _roots;
    Rect _screen;
    int _drawn = 0;
    int _culled = 0;
};

}  // namespace engine
