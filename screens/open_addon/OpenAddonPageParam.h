#pragma once
// What the open-add-on screen is entered with: the add-on's id alone.

#include "frame/core/ScreenParam.h"

template <>
struct frame::ScreenParam<frame::ScreenViewModelMap::OpenAddonPage> {
    using Type = int;
    static constexpr const char* WrongType = "Param is not AddonID";
};
