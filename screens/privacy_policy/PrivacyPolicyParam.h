#pragma once
// What the privacy-policy screen is entered with: the screen to return to.

#include "frame/core/ScreenParam.h"

template <>
struct frame::ScreenParam<frame::ScreenViewModelMap::PrivacyPolicy> {
    using Type = frame::ScreenViewModelMap;
    static constexpr const char* WrongType = "Param is not PreviousScreen";
};
