#pragma once
#include <cstdint>
#include <string>

namespace frame {

// The app's screens, one line each: the enumerator, its stable value (logged and compared), and whether
// it is entered with a parameter: "none", or "own" for a screen that declares its parameter's type
// beside its view-model (ScreenParam.h). The enumeration, the names and the parameter table come from
// this one list.
#define FRAME_SCREENS(X)       \
    X(Bootstrap, 0, none)      \
    X(MainMenu, 1, none)       \
    X(Instructions, 2, none)   \
    X(Settings, 3, none)       \
    X(PrivacyPolicy, 4, own)   \
    X(AddonList, 5, none)      \
    X(CategoryAddonList, 6, none) \
    X(FavoriteAddonList, 7, none) \
    X(AddonPage, 8, own)       \
    X(OpenAddonPage, 9, own)   \
    X(Template, 10, none)       \
    X(InstalledAddonList, 11, none)

enum class ScreenViewModelMap : std::int32_t {
#define FRAME_SCREEN_ENUMERATOR(name, value, param) name = value,
    FRAME_SCREENS(FRAME_SCREEN_ENUMERATOR)
#undef FRAME_SCREEN_ENUMERATOR
};

// The enumerator's name ("MainMenu"), as the event log writes it.
const char* ToString(ScreenViewModelMap screen);

}  // namespace frame
