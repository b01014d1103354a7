/*
 * Names a screen through a switch generated from FRAME_SCREENS, so a new line there needs no edit
 * here.
 */
#include "frame/core/ScreenViewModelMap.h"

namespace frame {

const char* ToString(ScreenViewModelMap screen) {
    switch (screen) {
#define FRAME_SCREEN_NAME(name, value, param) \
    case ScreenViewModelMap::name:            \
        return #name;
        FRAME_SCREENS(FRAME_SCREEN_NAME)
#undef FRAME_SCREEN_NAME
    }
    // Reached by a value outside the list, such as a cast 12.
    return "Unknown";
}

}  // namespace frame
