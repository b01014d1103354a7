/*
 * Fills the component registry with the types that scene files and templates refer to by name. The
 * modules bring their own registration functions, and this code calls them in turn and adds
 * MainInstaller itself at the end. AppScene does this in its constructor before it makes the scene
 * loader, which works from the same registry, so the names are known by the time a scene or
 * template is read.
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
#include "screens/bootstrap/StartGameScreenInstaller.h"
#include "screens/instructions/InstructionScreenInstaller.h"
#include "screens/addon_list/AddonListScreenInstaller.h"
#include "screens/category_addon_list/CategoryAddonListScreenInstaller.h"
#include "screens/favorite_addons/FavoriteAddonsScreenInstaller.h"
#include "screens/main_menu/MainMenuScreenInstaller.h"
#include "screens/addon_page/AddonScreenInstaller.h"
#include "screens/open_addon/OpenAddonScreenInstaller.h"
#include "screens/privacy_policy/PrivacyPolicyScreenInstaller.h"
#include "screens/settings/SettingsScreenInstaller.h"
#include "ui/layout/UiKitComponents.h"
#include "ui/popups/PopupComponents.h"
#include "ui/sound/SoundComponents.h"
#include "widgets/addon_cards/AddonCardComponents.h"
#include "widgets/images/ImageComponents.h"

namespace app {

// A new module's components can be used in scene files once its registration call is added to this
// list.
void RegisterAppComponents(engine::ComponentRegistry& registry) {
    // The flag belongs to the process and not to the registry: the first call fills the registry
    // it is given, and a later call returns at once whatever registry it brings. AppScene passes
    // the global one.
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
    screens::RegisterOpenAddonScreenComponents(registry);
    screens::RegisterAddonScreenComponents(registry);
    screens::RegisterSettingsScreenComponents(registry);
    screens::RegisterPrivacyPolicyScreenComponents(registry);
    screens::RegisterInstructionScreenComponents(registry);
    device::RegisterNetworkComponents(registry);
    screens::RegisterAddonListScreenComponents(registry);
    screens::RegisterCategoryAddonListScreenComponents(registry);
    screens::RegisterFavoriteAddonsScreenComponents(registry);
    // The string is the type name that a scene file uses, so it must change together with the
    // scene.
    registry.Register<MainInstaller>("MainInstaller");
}

}  // namespace app
