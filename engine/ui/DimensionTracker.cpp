#include "engine/ui/DimensionTracker.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace engine {

int DimensionTracker::Check(Scene& scene) {
    if (scene.LayoutVersion() == _version) return 0;
    ++_pass;
    int notified = 0;
    _index = 0;
    const Vec2 screen = scene.ScreenSize();
    for (const auto& root : scene.Roots()) Visit(*root, screen, notified);
    if (_index < _sizes.size()) _sizes.resize(_index);
    _moved.clear();
    _version = scene.LayoutVersion();
    return notified;
}

void DimensionTracker::Visit(GameObject& object, Vec2 parentSize, int& notified) {
    if (!object.activeSelf()) return;
    const RectTransform& rt = object.rectTransform();
    // A rectangle's size is its anchors' span of the parent plus its size delta; no matrices needed.
    const Vec2 size = parentSize.Scale(rt.anchorMax() - rt.anchorMin()) + rt.sizeDelta();
    bool known = false;
    Vec2 previous;
    if (_index < _sizes.size() && _sizes[_index].rect == &rt) {
        known = true;
        previous = _sizes[_index].size;
        _sizes[_index].size = size;
    } else {
        // The tree changed here: remember what the old entries knew, then take this slot.
        for (std::size_t i = _index; i < _sizes.size(); ++i)
            if (_sizes[i].rect) _moved.emplace(_sizes[i].rect, _sizes[i].size);
        if (auto it = _moved.find(&rt); it != _moved.end()) {
            known = true;
            previous = it->second;
        }
        if (_index < _sizes.size()) {
            _sizes.resize(_index);
        }
        _sizes.push_back({&rt, size});
    }
    ++_index;
    if (known && previous != size) {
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
