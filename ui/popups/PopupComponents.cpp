#include "ui/popups/PopupComponents.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "ui/popups/AddonVersionsPopup.h"
#include "ui/popups/AdsDialogBoxPopup.h"
#include "ui/popups/LoadingErrorPopup.h"
#include "ui/popups/LoadingQuitDialogPopup.h"
#include "ui/popups/PopupHub.h"

namespace ui {

void RegisterPopupComponents(engine::ComponentRegistry& r) {
    // Widget fields may be given as references; unset ones are found by their names.
    // The popups' fields are declared with them; unset widgets are found by their names.
    r.Register<BasePopup>("BasePopup");
    r.Register<AdsDialogBoxPopup>("AdsDialogBoxPopup").Inherits("BasePopup");
    r.Register<LoadingErrorPopup>("LoadingErrorPopup").Inherits("BasePopup");
    r.Register<LoadingQuitDialogPopup>("LoadingQuitDialogPopup").Inherits("BasePopup");
    r.Register<AddonVersionsPopup>("AddonVersionsPopup").Inherits("BasePopup");
    r.Register<PopupHub>("PopupHub");
}

}  // namespace ui
