/*
 * Paints the editing marks of the nearest InputField above this object, in the local space of that
 * field's Text. Nothing is cached: on each draw the field is looked up and asked for its
 * selection, composition and caret, and LocalXOf turns text offsets into x positions.
 */
#include "engine/ui/InputCaret.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/InputField.h"

namespace engine {

void InputCaret::Draw(UiDrawContext& context) {
    const Handle<InputField> field = gameObject().GetComponentInParent<InputField>();
    const InputField* f = field.TryGet();
    if (!f) return;
    const Text* text = f->textComponent.TryGet();
    if (!text) return;
    const Affine2 m = text->rectTransform().localToWorld();
    const Rect r = text->rectTransform().rect();
    // A line taller than the Text's rectangle is cut to it, so the marks don't stick out.
    const float lineHeight = std::min(f->LineHeight(), r.height);
    const float middle = r.center().y;
    // Takes local coordinates and applies the canvas groups' alpha itself, because these colours
    // don't pass through DrawColor.
    auto fill = [&](float x0, float y0, float x1, float y1, Color color) {
        color.a *= context.alpha;
        if (color.a <= 0.f) return;
        context.renderer->FillRect(Rect::MinMax(m.Apply({x0, y0}), m.Apply({x1, y1})), color);
    };

    if (f->HasSelection()) {
        const auto [from, to] = f->SelectionRange();
        fill(f->LocalXOf(from), middle - lineHeight * 0.5f, f->LocalXOf(to), middle + lineHeight * 0.5f,
             f->selectionColor.get());
    }
    if (!f->composition().empty()) {
        // The field shows the composition inserted at the caret, so it covers the bytes from there
        // to its own length further on.
        const float x0 = f->LocalXOf(f->caretPosition());
        const float x1 = f->LocalXOf(f->caretPosition() + f->composition().size());
        const float y = middle - lineHeight * 0.5f;
        fill(x0, y, x1, y + std::max(2.f, f->caretWidth.get() * 0.7f), f->caretColor.get());
    }
    if (f->CaretVisible()) {
        const float x = f->LocalXOf(f->DisplayCaret());
        const float half = f->caretWidth.get() * 0.5f;
        fill(x - half, middle - lineHeight * 0.5f, x + half, middle + lineHeight * 0.5f, f->caretColor.get());
    }
}

}  // namespace engine
