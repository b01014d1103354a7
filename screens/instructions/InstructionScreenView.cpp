#include "screens/instructions/InstructionScreenView.h"

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "ui/popups/WidgetField.h"

namespace screens {

InstructionScreenView::InstructionScreenView(const InstructionScreenView& other)
    : engine::ComponentT<InstructionScreenView, frame::BaseScreenView>(other),
      backButton(other.backButton),
      TextScrollRect(other.TextScrollRect),
      ImageTemplate(other.ImageTemplate),
      TextTemplate(other.TextTemplate),
      McpeContentElements(other.McpeContentElements) {}

void InstructionScreenView::Awake() {
    BaseScreenView::Awake();
    const engine::GameObject& root = gameObject();
    ui::BindWidgetField(backButton, root, "backButton");
    ui::BindWidgetField(TextScrollRect, root, "TextScrollRect");
    ui::BindWidgetField(ImageTemplate, root, "ImageTemplate");
    ui::BindWidgetField(TextTemplate, root, "TextTemplate");
}

void InstructionScreenView::RemapReferences(const engine::ReferenceRemap& remap) {
    BaseScreenView::RemapReferences(remap);
    remap(backButton);
    remap(TextScrollRect);
    remap(ImageTemplate);
    remap(TextTemplate);
}

void InstructionScreenView::SetupEventListeners(std::function<void()> onBackButtonClicked) {
    RemoveEventListeners();
    _backListener = backButton->onClick().AddListener(std::move(onBackButtonClicked));
    SetInstructionContent(McpeContentElements);
}

void InstructionScreenView::SetInstructionContent(const std::vector<InstructionComponent>& instructionContent) {
    if (!TextScrollRect || !TextScrollRect->content())
        throw engine::MissingReference("The instructions view's TextScrollRect has no content.");
    engine::GameObject& content = TextScrollRect->content()->gameObject();
    for (const InstructionComponent& element : instructionContent) {
        if (element.IsText()) {
            auto text = scene().Instantiate(*TextTemplate, &content);
            text->SetReference(element.Text);
            text->gameObject().SetActive(true);
        } else if (element.IsImage()) {
            auto image = scene().Instantiate(*ImageTemplate, &content);
            image->SetSprite(element.Image);
            image->gameObject().SetActive(true);
        }
    }
}

void InstructionScreenView::RemoveEventListeners() {
    if (_backListener && backButton) backButton->onClick().RemoveListener(_backListener);
    _backListener = 0;
}

void InstructionScreenView::Dispose() {
    RemoveEventListeners();
    BaseScreenView::Dispose();
}

}  // namespace screens
