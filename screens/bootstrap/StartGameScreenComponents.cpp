/*
 * Describes the start screen's view and installer to the component registry, pairing each field
 * name with the member it fills.
 */
#include "screens/bootstrap/StartGameScreenComponents.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "screens/bootstrap/StartGameScreenInstaller.h"
#include "screens/bootstrap/StartGameScreenView.h"

namespace screens {

// The strings are the names scene files refer to, so changing one breaks the scenes that use it,
// while a C++ member can be renamed as long as its pointer here follows.
void RegisterStartGameScreenComponents(engine::ComponentRegistry& r) {
    // The widgets are found by their names; a reference may be given instead.
    r.Register<StartGameScreenView>("StartGameScreenView")
        .Inherits("BaseScreenView")
        .Field("continueButton", &StartGameScreenView::continueButton)
        .Field("progressValueText", &StartGameScreenView::progressValueText)
        .Field("progressStatusText", &StartGameScreenView::progressStatusText)
        .Field("progressBarFillImage", &StartGameScreenView::progressBarFillImage)
        .Field("startBgImage", &StartGameScreenView::startBgImage)
        .Field("splashTooltipsText", &StartGameScreenView::splashTooltipsText)
        .Field("versionText", &StartGameScreenView::versionText);
    // This field brings the installer the view that it later binds.
    r.Register<StartGameScreenInstaller>("StartGameScreenInstaller")
        .Field("startGameScreenView", &StartGameScreenInstaller::startGameScreenView);
}

}  // namespace screens
