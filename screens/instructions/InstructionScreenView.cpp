/*
 * Wires the how-to's back button, then fills the scroll with one template copy per text or
 * picture.
 */
#include "screens/instructions/InstructionScreenView.h"

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace screens {

void InstructionScreenView::SetupEventListeners(std::function<void()> onBackButtonClicked) {
    RemoveEventListeners();
    Listen(backButton, std::move(onBackButtonClicked));
    SetInstructionContent(McpeContentElements);
}

// Only adds to the scroll and clears nothing, so a second call on the same view would show the
// elements twice.
void InstructionScreenView::SetInstructionContent(const std::vector<InstructionComponent>& instructionContent) {
    // Checked before any copy is made, so a failure leaves nothing half built.
    if (!TextScrollRect->content())
        throw engine::MissingReference("The instructions view's TextScrollRect has no content.");
    engine::GameObject& content = TextScrollRect->content()->gameObject();
    for (const InstructionComponent& element : instructionContent) {
        if (element.IsText()) {
            auto text = scene().Instantiate(*TextTemplate, &content);
            text->SetReference(element.Text);
            // Switched on after its reference is set, so the copy does not appear with the
            // template's own text.
            text->gameObject().SetActive(true);
        } else if (element.IsImage()) {
            auto image = scene().Instantiate(*ImageTemplate, &content);
            image->SetSprite(element.Image);
            image->gameObject().SetActive(true);
        }
    }
}

}  // namespace screens
