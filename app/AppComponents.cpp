#include "app/AppComponents.h"

#include "ads/AdsComponents.h"
#include "app/MainInstaller.h"
#include "engine/localization/LocalizationRegistration.h"
#include "engine/scene/serialization/ComponentRegistry.h"
#include "engine/tween/TweenRegistration.h"
#include "engine/ui/UiComponents.h"
#include "frame/FrameComponents.h"
#include "localization/LocalizationComponents.h"
#include "persistence/PersistenceComponents.h"
#include "screens/bootstrap/StartGameScreenComponents.h"
#include "screens/common/ListScreenComponents.h"
#include "screens/main_menu/MainMenuScreenComponents.h"
#include "ui/layout/UiKitComponents.h"
#include "ui/popups/PopupComponents.h"
#include "ui/sound/SoundComponents.h"
#include "widgets/addon_cards/AddonCardComponents.h"
#include "widgets/images/ImageComponents.h"

namespace app {

void RegisterAppComponents(engine::ComponentRegistry& registry) {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::RegisterUiComponents(registry);
    ui::RegisterUiKitComponents(registry);
    engine::RegisterTweenTypes(registry);
    engine::RegisterLocalizationTypes(registry);
    frame::RegisterFrameComponents(registry);
    localization::RegisterLocalizationComponents(registry);
    widgets::RegisterImageComponents(registry);
    widgets::RegisterAddonCardComponents(registry);
    ui::RegisterSoundComponents(registry);
    persistence::RegisterPersistenceComponents(registry);
    ads::RegisterAdsComponents(registry);
    ui::RegisterPopupComponents(registry);
    screens::RegisterStartGameScreenComponents(registry);
    screens::RegisterMainMenuScreenComponents(registry);
    screens::RegisterListScreenComponents(registry);
    registry.Register<MainInstaller>("MainInstaller")
        .Field("screenStateMachine", &MainInstaller::screenStateMachine)
        .Field("adsController", &MainInstaller::adsController)
        .Field("rootCanvas", &MainInstaller::rootCanvas)
        .Field("mainCamera", &MainInstaller::mainCamera)
        .Field("popupHub", &MainInstaller::popupHub)
        .Field("applicationService", &MainInstaller::applicationService)
        .Field("nativeInputSystem", &MainInstaller::nativeInputSystem)
        .Field("audioSystem", &MainInstaller::audioSystem)
        .Field("dataPersistenceManager", &MainInstaller::dataPersistenceManager)
        .Field("loadingQuitDialogPopup", &MainInstaller::loadingQuitDialogPopup)
        .Field("adsDialogBoxPopup", &MainInstaller::adsDialogBoxPopup)
        .Field("addonVersionsPopup", &MainInstaller::addonVersionsPopup)
        .Field("loadingErrorPopup", &MainInstaller::loadingErrorPopup)
        .Field("addonCardView", &MainInstaller::addonCardView);
}

}  // namespace app
