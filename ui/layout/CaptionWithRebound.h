#pragma once
// A caption whose rectangle follows its text's height. It sits next to the object's text widget
// (found, or added when there is none) and marks itself for a new fit when its text is set, when
// its rectangle's size changes, or when asked; once per frame, after the updates, a marked caption
// fits its height to its text and clears the mark.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}

namespace ui {

class CaptionWithRebound : public engine::ComponentT<CaptionWithRebound> {
public:

    const std::string& text() const;
    // Stores the text in the text widget, as setting it there does, and marks the caption.
    void SetText(const std::string& text);
    void SetDirty() { _needRecalculate = true; }
    bool needRecalculate() const { return _needRecalculate; }
    engine::Text* textComponent() const { return _text.TryGet(); }

    void Awake() override;
    void OnRectTransformDimensionsChange() override { _needRecalculate = true; }
    void LateUpdate() override;

private:
    engine::Ref<engine::Text> _text{this, "textComponent"};
    bool _needRecalculate{};
};

}  // namespace ui
