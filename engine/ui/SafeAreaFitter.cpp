/*
 * Expresses the safe area as anchor fractions of the screen with zero offsets. It recomputes when
 * the screen's revision differs from the last fitted one, which the starting value of ~0u forces
 * on the first call.
 */
#include "engine/ui/SafeAreaFitter.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

void SafeAreaFitter::Fit() {
    if (_fittedRevision == Screen::revision()) return;
    _fittedRevision = Screen::revision();
    const Rect area = Screen::safeArea();
    const float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
    RectTransform& rt = rectTransform();
    rt.SetAnchors({area.x / width, area.y / height}, {area.xMax() / width, area.yMax() / height});
    rt.SetOffsetMin(Vec2::Zero());
    rt.SetOffsetMax(Vec2::Zero());
}

}  // namespace engine
