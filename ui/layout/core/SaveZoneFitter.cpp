/*
 * Turns the safe area, given in pixels, into anchors, which are fractions of the screen, once on
 * Awake.
 */
#include "ui/layout/core/SaveZoneFitter.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Screen.h"

namespace ui::core {

void SaveZoneFitter::Awake() {
    const engine::Rect area = engine::Screen::safeArea();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // A screen without size would mean dividing by zero; the anchors then stay as they were.
    if (width <= 0.f || height <= 0.f) return;
    // At 320 dpi this is 320 / 160 * 50 = 100 pixels.
    const float banner = engine::Screen::dpi() / 160.f * BannerHeight;
    rectTransform().SetAnchors({area.x / width, (area.y + banner) / height},
                               {(area.x + area.width) / width, (area.y + area.height) / height});
}

}  // namespace ui::core
