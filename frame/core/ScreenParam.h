#pragma once
// The parameter type each screen is entered with. The screen list (ScreenViewModelMap.h) marks the
// screens that take one; such a screen declares the type in its own folder, in a header that its
// view-model and every caller include:
//
//   struct AddonPageParam { int addonID; frame::ScreenViewModelMap previousScreen; };
//   template <> struct frame::ScreenParam<frame::ScreenViewModelMap::AddonPage> {
//       using Type = AddonPageParam;
//       static constexpr const char* WrongType = "Param is not AddonID & PreviousScreen";
//   };
//
// A caller that names a screen taking a parameter without that header does not compile; so does one
// that passes another type (RunNewScreen<S>(param)).

#include <type_traits>

#include "frame/core/ScreenViewModelMap.h"

namespace frame {

// The parameter of a screen that takes none.
struct NoParam {
    bool operator==(const NoParam&) const = default;
};

template <ScreenViewModelMap S>
struct ScreenParam;

#define FRAME_SCREEN_PARAM_none(name)                 \
    template <>                                       \
    struct ScreenParam<ScreenViewModelMap::name> {    \
        using Type = NoParam;                         \
        static constexpr const char* WrongType = "The screen takes no parameter"; \
    };
#define FRAME_SCREEN_PARAM_own(name)
#define FRAME_SCREEN_PARAM(name, value, param) FRAME_SCREEN_PARAM_##param(name)
FRAME_SCREENS(FRAME_SCREEN_PARAM)
#undef FRAME_SCREEN_PARAM
#undef FRAME_SCREEN_PARAM_own
#undef FRAME_SCREEN_PARAM_none

template <ScreenViewModelMap S>
using ScreenParamType = typename ScreenParam<S>::Type;

template <ScreenViewModelMap S>
inline constexpr bool TakesParam = !std::is_same_v<ScreenParamType<S>, NoParam>;

}  // namespace frame
