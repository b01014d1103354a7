/*
 * Fills the given registry with the scene component types of the engine's interface, tween and
 * localization parts and of the app's own modules, one registration call per module, so that the
 * loader AppScene makes next can build the objects a scene file or template names.
 */
#include "app/AppComponents.h"

#include "ads/AdsComponents.h"
#include "app/MainInstaller.h"
#include "device/DeviceComponents.h"
#include "engine/localization/LocalizationRegistration.h"
#include "engine/scene/serialization/ComponentRegistry.h"
#include "engine/tween/TweenRegistration.h"
#include "engine/ui/UiComponents.h"
#include "frame/FrameComponents.h"
#include "localization/LocalizationComponents.h"
#include "persistence/PersistenceComponents.h"
#include "screens/ScreenComponents.h"
#include "ui/layout/UiKitComponents.h"
#include "ui/popups/PopupComponents.h"
#include "ui/sound/SoundComponents.h"
#include "widgets/addon_cards/AddonCardComponents.h"
#include "widgets/images/ImageComponents.h"

namespace app {

void RegisterAppComponents(engine::ComponentRegistry& registry) {
    // One flag for the whole process, whichever registry is passed: the first call does the work,
    // and a later one, as from a second AppScene, returns at once instead of registering the same
    // names twice.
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
    device::RegisterNetworkComponents(registry);
    screens::RegisterScreenComponents(registry);
    registry.Register<MainInstaller>("MainInstaller");
}

}  // namespace app
