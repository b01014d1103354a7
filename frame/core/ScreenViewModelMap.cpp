/*
 * Maps each screen value to a fixed name through a switch. The results are string literals, so
 * they stay valid for the whole run and must not be freed.
 */
#include "frame/core/ScreenViewModelMap.h"

namespace frame {

const char* ToString(ScreenViewModelMap screen) {
    switch (screen) {
        case ScreenViewModelMap::Bootstrap:
            return "Bootstrap";
        case ScreenViewModelMap::MainMenu:
            return "MainMenu";
        case ScreenViewModelMap::Instructions:
            return "Instructions";
        case ScreenViewModelMap::Settings:
            return "Settings";
        case ScreenViewModelMap::PrivacyPolicy:
            return "PrivacyPolicy";
        case ScreenViewModelMap::AddonList:
            return "AddonList";
        case ScreenViewModelMap::CategoryAddonList:
            return "CategoryAddonList";
        case ScreenViewModelMap::FavoriteAddonList:
            return "FavoriteAddonList";
        case ScreenViewModelMap::AddonPage:
            return "AddonPage";
        case ScreenViewModelMap::OpenAddonPage:
            return "OpenAddonPage";
    }
    // Reached only by a value outside the listed cases, such as a cast integer; a new screen needs
    // its own case.
    return "Unknown";
}

}  // namespace frame
