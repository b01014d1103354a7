#pragma once
// What the add-on page is entered with: the add-on and the screen to return to.

#include "frame/core/ScreenParam.h"

namespace screens {

struct AddonPageParam {
    int addonID = 0;
    frame::ScreenViewModelMap previousScreen = frame::ScreenViewModelMap::MainMenu;
    bool operator==(const AddonPageParam&) const = default;
};

}  // namespace screens

template <>
struct frame::ScreenParam<frame::ScreenViewModelMap::AddonPage> {
    using Type = screens::AddonPageParam;
    static constexpr const char* WrongType = "Param is not AddonID & PreviousScreen";
};
