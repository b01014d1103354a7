/*
 * Gives drawn components their colour, hit test, layout marking and world scale; a colour change
 * only stores the value and marks no layout for rebuilding.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Graphic::SetColor(Color color) {
    _color = color;
}

bool Graphic::Raycast(Vec2 screenPoint) const {
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, nullptr);
}

void Graphic::SetLayoutDirty() {
    if (!gameObject().IsDestroyed()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

float Graphic::WorldScale() const {
    // The length of the x axis ignores rotation, and a scale near zero reads as 1.
    const Affine2 m = rectTransform().localToWorld();
    const float s = std::sqrt(m.a * m.a + m.b * m.b);
    return s > 1e-6f ? s : 1.f;
}

}  // namespace engine
