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
    r.Register<BasePopup>("BasePopup")
        .Field("bgShowHideTime", &BasePopup::bgShowHideTime)
        .Field("animationElement", &BasePopup::animationElement)
        .Field("backgroundColor", &BasePopup::backgroundColor);
    r.Register<AdsDialogBoxPopup>("AdsDialogBoxPopup")
        .Inherits("BasePopup")
        .Field("watchAdsButton", &AdsDialogBoxPopup::watchAdsButton)
        .Field("closeButton", &AdsDialogBoxPopup::closeButton);
    r.Register<LoadingErrorPopup>("LoadingErrorPopup")
        .Inherits("BasePopup")
        .Field("retryButton", &LoadingErrorPopup::retryButton);
    r.Register<LoadingQuitDialogPopup>("LoadingQuitDialogPopup")
        .Inherits("BasePopup")
        .Field("closePageButton", &LoadingQuitDialogPopup::closePageButton)
        .Field("closeButton", &LoadingQuitDialogPopup::closeButton);
    r.Register<AddonVersionsPopup>("AddonVersionsPopup")
        .Inherits("BasePopup")
        .Field("versionsText", &AddonVersionsPopup::versionsText)
        .Field("closeButton", &AddonVersionsPopup::closeButton);
    r.Register<PopupHub>("PopupHub");
}

}  // namespace ui
