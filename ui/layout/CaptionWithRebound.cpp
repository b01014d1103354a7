#include "ui/layout/CaptionWithRebound.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ReferenceRemap.h"
#include "engine/ui/Text.h"
#include "ui/layout/TextAutoSizeExtensions.h"

namespace ui {

namespace {
const std::string kEmpty;
}

void CaptionWithRebound::Awake() {
    if (!_text) _text = gameObject().GetOrAddComponent<engine::Text>();
    _needRecalculate = true;
}

const std::string& CaptionWithRebound::text() const {
    const engine::Text* t = _text.TryGet();
    return t ? t->text() : kEmpty;
}

void CaptionWithRebound::SetText(const std::string& text) {
    // A scene file may set the text before the caption wakes.
    if (!_text && owner()) _text = gameObject().GetOrAddComponent<engine::Text>();
    if (engine::Text* t = _text.TryGet()) t->SetText(text);
    _needRecalculate = true;
}

void CaptionWithRebound::LateUpdate() {
    if (!_needRecalculate) return;
    _needRecalculate = false;
    // Fitting changes the height, which marks the caption again; the next fit finds the same height.
    if (engine::Text* t = _text.TryGet()) TextAutoSizeExtensions::ReboundRectTransformHeightFitText(*t);
}

}  // namespace ui
