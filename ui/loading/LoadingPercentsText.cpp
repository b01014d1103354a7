/*
 * Turns a progress fraction into a whole percentage and skips the text update when that number is
 * unchanged.
 */
#include "ui/loading/LoadingPercentsText.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/ReferenceRemap.h"
#include "engine/ui/Text.h"

namespace ui {

void LoadingPercentsText::Awake() {
    if (!_text) _text = gameObject().GetComponent<engine::Text>();
}

void LoadingPercentsText::UpdateProgress(float value) {
    if (!std::isfinite(value)) return;
    // The cast drops the fraction, so 0.999 shows 99. The clamp keeps huge values within int,
    // where the cast is defined.
    const int progress = static_cast<int>(std::clamp(value * 100.f, -1e9f, 1e9f));
    if (progress == _lastProgress) return;
    if (engine::Text* text = _text.TryGet()) text->SetText(std::to_string(progress) + " %");
    _lastProgress = progress;
}

}  // namespace ui
