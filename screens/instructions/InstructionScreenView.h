#pragma once
// The how-to: a vertical scroll of text blocks and pictures in the order the template lists them.
// Text blocks are copies of TextTemplate and follow language changes in place; pictures are copies of
// ImageTemplate.

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/localization/LocalizedText.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "frame/ui/BaseScreenView.h"
#include "screens/instructions/InstructionComponent.h"

namespace screens {

class InstructionScreenView final : public engine::ComponentT<InstructionScreenView, frame::BaseScreenView> {
public:
    InstructionScreenView() = default;
    InstructionScreenView(const InstructionScreenView& other);

    // Found by name when unset.
    engine::Handle<engine::Button> backButton;
    engine::Handle<engine::ScrollRect> TextScrollRect;
    engine::Handle<engine::Image> ImageTemplate;
    engine::Handle<engine::LocalizedText> TextTemplate;
    std::vector<InstructionComponent> McpeContentElements;

    void Awake() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // Subscribes the handler, then fills the scroll with McpeContentElements.
    void SetupEventListeners(std::function<void()> onBackButtonClicked);
    void SetInstructionContent(const std::vector<InstructionComponent>& instructionContent);
    void RemoveEventListeners();
    void Dispose() override;

private:
    engine::SubscriptionId _backListener = 0;
};

}  // namespace screens
