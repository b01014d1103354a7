#include "engine/ui/DimensionTracker.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace engine {

int DimensionTracker::Check(Scene& scene) {
    if (scene.LayoutVersion() == _version) return 0;
    ++_pass;
    int notified = 0;
    for (const auto& root : scene.Roots()) Visit(*root, notified);
    _version = scene.LayoutVersion();
    // Forget objects that are gone (their addresses may be reused by new ones).
    if (_pass % 600 == 0)
        std::erase_if(_sizes, [this](const auto& entry) { return _pass - entry.second.pass > 600; });
    return notified;
}

void DimensionTracker::Visit(GameObject& object, int& notified) {
    if (!object.activeSelf()) return;
    const RectTransform& rt = object.rectTransform();
    const Vec2 size = rt.rect().size();
    auto [it, inserted] = _sizes.try_emplace(&rt, Seen{size, _pass});
    if (!inserted) {
        it->second.pass = _pass;
        if (it->second.size != size) {
            it->second.size = size;
            ++notified;
            // Handlers may change the tree; walk the components by index.
            const auto& components = object.components();
            for (std::size_t i = 0; i < components.size(); ++i)
                if (!components[i]->IsDestroyed() && components[i]->isActiveAndEnabled())
                    components[i]->OnRectTransformDimensionsChange();
        }
    }
    const auto& children = object.children();
    for (std::size_t i = 0; i < children.size(); ++i) Visit(*children[i], notified);
}

}  // namespace engine
