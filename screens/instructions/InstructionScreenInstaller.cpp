/*
 * Binds the how-to screen from its view template and view model, with void in the model's place,
 * and registers its types for scene files.
 */
#include "screens/instructions/InstructionScreenInstaller.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "frame/navigation/InstallScreen.h"
#include "screens/instructions/InstructionScreenViewModel.h"

namespace screens {

void InstructionScreenInstaller::InstallBindings(engine::Container& container) {
    frame::InstallScreen<void, InstructionScreenViewModel>(container, newModuleScreenView);
}

void RegisterInstructionScreenComponents(engine::ComponentRegistry& r) {
    // These strings are the names scene files use; renaming a C++ member does not change them.
    r.RegisterRecord<InstructionComponent>("InstructionComponent")
        .Field("Text", &InstructionComponent::Text)
        .Field("Image", &InstructionComponent::Image);
    r.Register<InstructionScreenView>("InstructionScreenView").Inherits("BaseScreenView");
    r.Register<InstructionScreenInstaller>("InstructionScreenInstaller");
}

}  // namespace screens
