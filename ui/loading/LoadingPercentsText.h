#pragma once
#include "engine/scene/Field.h"
// Shows progress as a whole percentage ("50 %") in the text on its object; the text is rewritten
// only when the whole number changes.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}

namespace ui {

class LoadingPercentsText : public engine::ComponentT<LoadingPercentsText> {
public:
    void Awake() override;
    void UpdateProgress(float value);
    int lastProgress() const { return _lastProgress; }

private:
    engine::Ref<engine::Text> _text{this, "text"};
    int _lastProgress{-1};
};

}  // namespace ui
