#pragma once
// The how-to: a vertical scroll of text blocks and pictures in the order the template lists them.
// Text blocks are copies of TextTemplate and follow language changes in place; pictures are copies of
// ImageTemplate.

#include <functional>
#include <vector>

#include "engine/localization/LocalizedText.h"
#include "engine/scene/Field.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "frame/ui/BaseScreenView.h"
#include "screens/instructions/InstructionComponent.h"

namespace screens {

class InstructionScreenView final : public engine::ComponentT<InstructionScreenView, frame::BaseScreenView> {
public:
    engine::Widget<engine::Button> backButton{this, "backButton"};
    engine::Widget<engine::ScrollRect> TextScrollRect{this, "TextScrollRect"};
    engine::Widget<engine::Image> ImageTemplate{this, "ImageTemplate"};
    engine::Widget<engine::LocalizedText> TextTemplate{this, "TextTemplate"};
    engine::Value<std::vector<InstructionComponent>> McpeContentElements{this, "McpeContentElements"};

    // Subscribes the handler, then fills the scroll with McpeContentElements.
    void SetupEventListeners(std::function<void()> onBackButtonClicked);
    void SetInstructionContent(const std::vector<InstructionComponent>& instructionContent);
};

}  // namespace screens
