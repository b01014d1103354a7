#include "engine/ui/DimensionTracker.h"

#include <algorithm>
#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace engine {

int DimensionTracker::Check(Scene& scene) {
    if (scene.LayoutVersion() == _version) return 0;
    int notified = 0;
    _previous.swap(_sizes);
    _sizes.clear();
    _cursor = 0;
    _sortedMade = false;
    const Vec2 screen = scene.ScreenSize();
    for (const auto& root : scene.Roots()) Visit(*root, screen, notified);
    _version = scene.LayoutVersion();
    return notified;
}

const DimensionTracker::Seen* DimensionTracker::Find(const RectTransform& rect) {
    if (_cursor < _previous.size() && _previous[_cursor].rect == &rect) return &_previous[_cursor++];
    // The tree changed here (objects came, went or moved).
    if (!_sortedMade) {
        _sorted.clear();
        for (std::size_t i = 0; i < _previous.size(); ++i) _sorted.push_back({_previous[i].rect, i});
        std::sort(_sorted.begin(), _sorted.end(),
                  [](const Earlier& a, const Earlier& b) { return std::less<>()(a.rect, b.rect); });
        _sortedMade = true;
    }
    const auto it = std::lower_bound(_sorted.begin(), _sorted.end(), &rect, [](const Earlier& e, const RectTransform* r) {
        return std::less<>()(e.rect, r);
    });
    if (it == _sorted.end() || it->rect != &rect) return nullptr;
    // The walk goes on in step with the previous one from here (past entries of objects that went).
    if (it->index >= _cursor) _cursor = it->index + 1;
    return &_previous[it->index];
}

void DimensionTracker::Visit(GameObject& object, Vec2 parentSize, int& notified) {
    if (!object.activeSelf()) return;
    const RectTransform& rt = object.rectTransform();
    // A rectangle's size is its anchors' span of the parent plus its size delta; no matrices needed.
    const Vec2 size = parentSize.Scale(rt.anchorMax() - rt.anchorMin()) + rt.sizeDelta();
    const Seen* before = Find(rt);
    const bool changed = before && before->size != size;
    _sizes.push_back({&rt, size});
    if (changed) {
        ++notified;
        // Handlers may change the tree; walk the components by index.
        const auto& components = object.components();
        for (std::size_t i = 0; i < components.size(); ++i)
            if (!components[i]->IsDestroyed() && components[i]->isActiveAndEnabled())
                components[i]->OnRectTransformDimensionsChange();
    }
    const auto& children = object.children();
    for (std::size_t i = 0; i < children.size(); ++i) Visit(*children[i], size, notified);
}

}  // namespace engine
