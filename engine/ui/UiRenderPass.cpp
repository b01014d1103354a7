/*
 * Draws a scene's interface and finds the object under a point by walking the same tree in the
 * same order. SortedRoots prepares both walks by ordering the active roots and recording the
 * screen rectangle. DrawObject and HitObject then go down from parent to child, passing on group
 * state and the clip of the masks above. Later objects are drawn over earlier ones, so the last
 * hit found is the topmost. Changes to masking, skipping or order must be made in both walks, or
 * presses will land on something other than what is seen.
 */
#include "engine/ui/UiRenderPass.h"
#include "engine/ui/ComponentCast.h"

#include <typeinfo>

#include "engine/render/Renderer.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {

// No clip means unlimited, so the result is r itself. Rectangles that do not meet give a zero
// size, not a negative one: spans 0 to 100 and 150 to 200 give a width of max(0, 100 - 150) = 0.
std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& r) {
    if (!clip) return r;
    const float x0 = std::max(clip->xMin(), r.xMin()), y0 = std::max(clip->yMin(), r.yMin());
    const float x1 = std::min(clip->xMax(), r.xMax()), y1 = std::min(clip->yMax(), r.yMax());
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// The comparisons are strict, so rectangles that merely share an edge do not count as visible.
bool Visible(const Rect& bounds, const Rect& area) {
    return bounds.xMax() > area.xMin() && bounds.xMin() < area.xMax() && bounds.yMax() > area.yMin() &&
           bounds.yMin() < area.yMax();
}

bool DrivesChildren(const GameObject& object) {
    for (const auto& c : object.components())
        if (!c->IsDestroyed() && c->isActiveAndEnabled() && InterfaceOf<LayoutGroup>(c.get())) return true;
    return false;
}

// Takes the first component whose exact type is Canvas; a root without one sorts as 0.
int SortingOrder(const GameObject& root) {
    for (const auto& c : root.components()) {
        const Component& component = *c;
        if (typeid(component) == typeid(Canvas)) return static_cast<const Canvas&>(component).sortingOrder();
    }
    return 0;
}

}  // namespace

// Refills _roots and _screen on each call. The stored pointers are not owning, so they are good
// only while the scene keeps those roots.
void UiRenderPass::SortedRoots(Scene& scene) {
    _roots.clear();
    for (const auto& root : scene.Roots())
        if (root->activeInHierarchy()) _roots.push_back(root.get());
    // Insertion sort: stable, allocation-free, and there are only a few roots.
    for (std::size_t i = 1; i < _roots.size(); ++i) {
        GameObject* item = _roots[i];
        const int order = SortingOrder(*item);
        std::size_t j = i;
        // Strictly greater keeps equal orders in scene order: for orders 0, 5, 0 the last root
        // moves ahead of the 5 but stays behind the first 0.
        while (j > 0 && SortingOrder(*_roots[j - 1]) > order) {
            _roots[j] = _roots[j - 1];
            --j;
        }
        _roots[j] = item;
    }
    const Vec2 size = scene.ScreenSize();
    _screen = {0.f, 0.f, size.x, size.y};
}

void UiRenderPass::Render(Scene& scene, Renderer& renderer, Color background) {
    renderer.Clear(background);
    _drawn = 0;
    _culled = 0;
    SortedRoots(scene);
    for (GameObject* root : _roots) DrawObject(*root, 1.f, std::nullopt, renderer);
    // Leaves the renderer unclipped for whatever is drawn after this pass.
    renderer.SetClip(std::nullopt);
}

void UiRenderPass::DrawObject(GameObject& object, float alpha, const std::optional<Rect>& clip,
                              Renderer& renderer) {
    if (!object.activeSelf()) return;
    const auto& components = object.components();
    std::optional<Rect> childClip = clip;
    bool masks = false;
    // Groups and masks are gathered before anything is drawn, because they may stand after the
    // graphic in the component list.
    for (const auto& c : components) {
        if (c->IsDestroyed() || !c->enabled()) continue;
        const Component& component = *c;
        const std::type_info& type = typeid(component);
        if (type == typeid(CanvasGroup)) {
            const auto& group = static_cast<const CanvasGroup&>(*c);
            // Alphas multiply down the tree: 0.5 under 0.5 gives 0.25, or 0.5 if the inner group
            // ignores its parents.
            alpha = group.ignoreParentGroups() ? group.alpha() : alpha * group.alpha();
        } else if (type == typeid(RectMask2D)) {
            masks = true;
        }
    }
    if (alpha <= 0.f) return;
    const Rect& area = clip ? *clip : _screen;
    for (const auto& c : components) {
        if (c->IsDestroyed() || !c->enabled()) continue;
        auto* graphic = InterfaceOf<Graphic>(c.get());
        if (!graphic) continue;
        // Skips only this graphic; children are still visited, since they may reach outside the
        // parent's rectangle.
        if (!Visible(object.rectTransform().WorldRect(), area)) {
            ++_culled;
            continue;
        }
        UiDrawContext context{&renderer, alpha, clip};
        graphic->Draw(context);
        ++_drawn;
    }
    // Set after the object's own graphics, so a mask clips its children but not itself.
    if (masks) {
        childClip = Intersect(clip, object.rectTransform().WorldRect());
        renderer.SetClip(childClip);
    }
    if (!object.children().empty()) {
        const bool layoutChildren = DrivesChildren(object);
        const Rect& childArea = childClip ? *childClip : _screen;
        for (const auto& child : object.children()) {
            // Under an active layout group, a child outside the area is skipped with its whole
            // subtree, which saves walking long lists. These skips are not added to _culled.
            if (layoutChildren && child->activeSelf() &&
                !Visible(child->rectTransform().WorldRect(), childArea))
                continue;
            DrawObject(*child, alpha, childClip, renderer);
        }
    }
    // Restores the clip that came in, or the next siblings would be cut by this mask.
    if (masks) renderer.SetClip(clip);
}

GameObject* UiRenderPass::Raycast(Scene& scene, Vec2 point) {
    SortedRoots(scene);
    GameObject* hit = nullptr;
    for (GameObject* root : _roots) HitObject(*root, false, std::nullopt, point, hit);
    return hit;
}

void UiRenderPass::HitObject(GameObject& object, bool blocked, const std::optional<Rect>& clip, Vec2 point,
                             GameObject*& hit) {
    if (!object.activeSelf()) return;
    const auto& components = object.components();
    bool masks = false;
    for (const auto& c : components) {
        if (c->IsDestroyed() || !c->enabled()) continue;
        const Component& component = *c;
        const std::type_info& type = typeid(component);
        if (type == typeid(CanvasGroup)) {
            const auto& group = static_cast<const CanvasGroup&>(*c);
            // The order matters: a group that ignores its parents clears the inherited block, then
            // its own setting may block again.
            if (group.ignoreParentGroups()) blocked = false;
            if (!group.blocksRaycasts()) blocked = true;
        } else if (type == typeid(RectMask2D)) {
            masks = true;
        }
    }
    const bool insideClip = !clip || clip->Contains(point);
    // A block stops only this object; the walk continues because a group further down may ignore
    // its parents.
    if (!blocked && insideClip) {
        for (const auto& c : components) {
            if (c->IsDestroyed() || !c->enabled()) continue;
            auto* graphic = InterfaceOf<Graphic>(c.get());
            if (graphic && graphic->raycastTarget() && graphic->Raycast(point)) {
                hit = &object;  // later in draw order is on top
                break;
            }
            auto* scroll = InterfaceOf<ScrollRect>(c.get());
            if (scroll && scroll->ViewportWorldRect().Contains(point)) {
                hit = &object;  // its children, drawn later, still take presses on themselves
                break;
            }
        }
    }
    std::optional<Rect> childClip = clip;
    if (masks) childClip = Intersect(clip, object.rectTransform().WorldRect());
    // A point outside the mask cannot hit anything below, so the whole subtree is dropped.
    if (childClip && !childClip->Contains(point)) return;
    if (object.children().empty()) return;
    const bool layoutChildren = DrivesChildren(object);
    const Rect& childArea = childClip ? *childClip : _screen;
    for (const auto& child : object.children()) {
        // The same skip as in DrawObject, so children left undrawn there take no presses here.
        if (layoutChildren && child->activeSelf() && !Visible(child->rectTransform().WorldRect(), childArea))
            continue;
        HitObject(*child, blocked, childClip, point, hit);
    }
}

}  // namespace engine
