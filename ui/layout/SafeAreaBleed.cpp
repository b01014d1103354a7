#include "ui/layout/SafeAreaBleed.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Screen.h"

namespace ui {

void SafeAreaBleed::Awake() {
    _authoredMin = rectTransform().offsetMin();
    _authoredMax = rectTransform().offsetMax();
    Fit();
}

void SafeAreaBleed::Fit() {
    const engine::GameObject* parent = gameObject().parent();
    if (!parent) return;
    // Pixels per unit of the parent: the insets are pixels, offsets are the parent's units.
    const engine::Rect local = parent->rectTransform().rect();
    const engine::Rect world = parent->rectTransform().WorldRect();
    if (local.width <= 0.f || local.height <= 0.f || world.width <= 0.f || world.height <= 0.f) return;
    const float sx = world.width / local.width, sy = world.height / local.height;
    const engine::Rect safe = engine::Screen::safeArea();
    const float screenWidth = static_cast<float>(engine::Screen::width());
    const float screenHeight = static_cast<float>(engine::Screen::height());
    const engine::Vec2 min{_authoredMin.x - (left ? safe.x / sx : 0.f),
                           _authoredMin.y - (bottom ? safe.y / sy : 0.f)};
    const engine::Vec2 max{_authoredMax.x + (right ? (screenWidth - safe.xMax()) / sx : 0.f),
                           _authoredMax.y + (top ? (screenHeight - safe.yMax()) / sy : 0.f)};
    // Set only on a change of more than rounding, so a still screen marks no layout.
    const auto differs = [](engine::Vec2 a, engine::Vec2 b) {
        return std::abs(a.x - b.x) > 0.01f || std::abs(a.y - b.y) > 0.01f;
    };
    engine::RectTransform& rt = rectTransform();
    if (differs(rt.offsetMin(), min)) rt.SetOffsetMin(min);
    if (differs(rt.offsetMax(), max)) rt.SetOffsetMax(max);
}

}  // namespace ui
