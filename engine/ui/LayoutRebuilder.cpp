/*
 * Queues the outermost layout object around a change and later lays out each queued subtree once
 * per call. Marking climbs through enclosing groups, so several changes within one layout share an
 * entry. RebuildDirty takes one scene's entries, sorts them by depth and runs four walks over
 * each: width inputs, widths, height inputs, heights. The queue is shared by all scenes.
 */
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ComponentCast.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

namespace {

// Holds handles rather than pointers, so an entry whose object has gone can be recognised and
// dropped.
std::vector<Handle<RectTransform>>& Pending() {
    static std::vector<Handle<RectTransform>> pending;
    return pending;
}
// Kept between calls so that its capacity is reused.
std::vector<Handle<RectTransform>>& Scratch() {
    static std::vector<Handle<RectTransform>> scratch;
    return scratch;
}

template <class T>
bool HasEnabled(const GameObject& object) {
    for (const auto& c : object.components())
        if (!c->IsDestroyed() && c->enabled() && InterfaceOf<T>(c.get())) return true;
    return false;
}

bool IsLayoutGroup(const GameObject* object) {
    return object && object->activeInHierarchy() && HasEnabled<ILayoutGroup>(*object);
}

// Visits children before their parent, because a group adds up values its children must already
// have computed. An object with neither an element nor a group ends the descent, so layouts below
// it need their own queue entry.
template <class F>
void Calculate(GameObject& object, F&& action) {
    if (!object.activeInHierarchy()) return;
    const bool hasElements = HasEnabled<ILayoutElement>(object);
    if (!hasElements && !HasEnabled<ILayoutGroup>(object)) return;
    for (const auto& child : object.children()) Calculate(*child, action);
    const auto& components = object.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->IsDestroyed() || !c->enabled()) continue;
        if (auto* element = InterfaceOf<ILayoutElement>(c)) action(*element);
    }
}

// Works from the parent down, since a child divides a size that its parent has to set first. The
// descent stops at an object without a controller.
template <class F>
void Control(GameObject& object, F&& action) {
    if (!object.activeInHierarchy()) return;
    bool any = false;
    const auto& components = object.components();
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i].get();
            if (c->IsDestroyed() || !c->enabled()) continue;
            auto* controller = InterfaceOf<ILayoutController>(c);
            if (!controller) continue;
            any = true;
            const bool self = InterfaceOf<ILayoutSelfController>(c) != nullptr;
            // The first pass runs the controllers that size their own object, the second runs the
            // groups. A fitter beside a group thus settles the size before the group shares it
            // out.
            if ((pass == 0) == self) action(*controller);
        }
    }
    if (!any) return;
    for (const auto& child : object.children()) Control(*child, action);
}

// Heights are measured only after widths are set, so an element whose height depends on its width
// sees the final one.
void Rebuild(GameObject& root) {
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

// Queues controllers whose parent is not an active group; those inside a group are covered by the
// outer root. Unlike Calculate, it also descends through objects without any layout.
void MarkRoots(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    if (HasEnabled<ILayoutController>(object) && !IsLayoutGroup(object.parent()))
        LayoutRebuilder::MarkLayoutForRebuild(object.rectTransform());
    for (const auto& child : object.children()) MarkRoots(*child);
}

}  // namespace

// For a label in a row inside a column, this climbs to the column and queues that alone.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    GameObject* root = &rect.gameObject();
    while (IsLayoutGroup(root->parent())) root = root->parent();
    // No group above and no controller here means there is nothing to lay out.
    if (root == &rect.gameObject() && !HasEnabled<ILayoutController>(*root)) return;
    auto& pending = Pending();
    const SceneObject* owner = &root->rectTransform();
    // The owner's address alone is not enough; the handle must also still be valid for the entry
    // to count as a duplicate.
    for (const auto& h : pending)
        if (h.Owner() == owner && h) return;
    pending.emplace_back(&root->rectTransform());
}

bool LayoutRebuilder::HasDirty(const Scene& scene) {
    for (const auto& h : Pending())
        if (auto* r = h.TryGet(); r && &r->gameObject().scene() == &scene) return true;
    return false;
}

// Entries leave the queue before any layout runs, so a mark made during a rebuild waits for the
// next call and cannot disturb this loop.
int LayoutRebuilder::RebuildDirty(Scene& scene) {
    auto& pending = Pending();
    if (pending.empty()) return 0;
    auto& work = Scratch();
    work.clear();
    // Take this scene's entries; others (and destroyed ones) stay or go.
    for (auto it = pending.begin(); it != pending.end();) {
        RectTransform* r = it->TryGet();
        if (!r) {
            it = pending.erase(it);
        } else if (&r->gameObject().scene() == &scene) {
            work.push_back(*it);
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    // Outer layouts first: an inner root's size comes from the layout around it. A root is never
    // reached by its parent's pass (its parent is no group), so each one is laid out itself.
    auto depth = [](const Handle<RectTransform>& h) {
        int d = 0;
        if (RectTransform* r = h.TryGet())
            for (const GameObject* o = r->gameObject().parent(); o; o = o->parent()) ++d;
        return d;
    };
    // An insertion sort in place, by number of ancestors: depths 3, 1, 2 become 1, 2, 3, and equal
    // depths keep their order.
    for (std::size_t i = 1; i < work.size(); ++i)
        for (std::size_t j = i; j > 0 && depth(work[j - 1]) > depth(work[j]); --j)
            std::swap(work[j - 1], work[j]);
    int rebuilt = 0;
    for (auto& h : work) {
        RectTransform* r = h.TryGet();
        // Checked again because an earlier rebuild may have changed things. An inactive root is
        // not counted, and its mark is already used up.
        if (!r || !r->gameObject().activeInHierarchy()) continue;
        Rebuild(r->gameObject());
        ++rebuilt;
    }
    work.clear();
    return rebuilt;
}

// Neither climbs to an outer group nor removes a queued mark, so a marked subtree is still laid
// out again by RebuildDirty.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    Rebuild(rect.gameObject());
}

void LayoutRebuilder::MarkAll(Scene& scene) {
    for (const auto& root : scene.Roots()) MarkRoots(*root);
}

}  // namespace engine
