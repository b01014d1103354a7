#pragma once
#include <cstdint>
#include <string>

namespace frame {

// The app's screens; the values are stable (they are logged and compared).
enum class ScreenViewModelMap : std::int32_t {
    Bootstrap = 0,
    MainMenu = 1,
    Instructions = 2,
    Settings = 3,
    PrivacyPolicy = 4,
    AddonList = 5,
    CategoryAddonList = 6,
    FavoriteAddonList = 7,
    AddonPage = 8,
    OpenAddonPage = 9,
};

// The enumerator's name ("MainMenu"), as the event log writes it.
const char* ToString(ScreenViewModelMap screen);

}  // namespace frame
