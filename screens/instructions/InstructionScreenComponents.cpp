/*
 * Registers the how-to screen for scene files: the element record, then the view that holds a list
 * of such elements, then the installer that refers to the view.
 */
#include "screens/instructions/InstructionScreenComponents.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "screens/instructions/InstructionScreenInstaller.h"
#include "screens/instructions/InstructionScreenView.h"

namespace screens {

void RegisterInstructionScreenComponents(engine::ComponentRegistry& r) {
    // InstructionComponent is a plain struct and not a component, so it goes in as a record; the
    // view's McpeContentElements is a vector of it.
    r.RegisterRecord<InstructionComponent>("InstructionComponent")
        .Field("Text", &InstructionComponent::Text)
        .Field("Image", &InstructionComponent::Image);
    r.Register<InstructionScreenView>("InstructionScreenView")
        .Inherits("BaseScreenView")
        .Field("backButton", &InstructionScreenView::backButton)
        .Field("TextScrollRect", &InstructionScreenView::TextScrollRect)
        .Field("ImageTemplate", &InstructionScreenView::ImageTemplate)
        .Field("TextTemplate", &InstructionScreenView::TextTemplate)
        .Field("McpeContentElements", &InstructionScreenView::McpeContentElements);
    r.Register<InstructionScreenInstaller>("InstructionScreenInstaller")
        .Field("newModuleScreenView", &InstructionScreenInstaller::newModuleScreenView);
}

}  // namespace screens
