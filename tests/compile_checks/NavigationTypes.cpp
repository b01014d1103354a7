// Navigation that names its target is checked as it compiles. Each CASE but 0 must fail to compile;
// case 0 is the same code with the right types, so a failure comes from the check, not the setup.
#include <string>

#include "frame/core/ScreenViewModel.h"
#include "frame/ui/BaseScreenView.h"
#include "screens/addon_page/AddonPageParam.h"
#if CASE != 5
#include "screens/privacy_policy/PrivacyPolicyParam.h"
#endif

namespace {

using frame::ScreenViewModelMap;

class View final : public engine::ComponentT<View, frame::BaseScreenView> {};

class Page final : public frame::ScreenViewModel<View, ScreenViewModelMap::AddonPage> {
public:
    using ScreenViewModel::ScreenViewModel;
    void NativeExit() override {}
    void Navigate() {
#if CASE == 0
        RunNewScreen<ScreenViewModelMap::AddonPage>(screens::AddonPageParam{1, ScreenViewModelMap::AddonList});
        RunNewScreen<ScreenViewModelMap::MainMenu>();
        RunNewScreen<ScreenViewModelMap::PrivacyPolicy>(ScreenViewModelMap::AddonPage);
#elif CASE == 1
        RunNewScreen<ScreenViewModelMap::AddonPage>(42);  // another type
#elif CASE == 2
        RunNewScreen<ScreenViewModelMap::AddonPage>();  // the parameter left out
#elif CASE == 3
        RunNewScreen<ScreenViewModelMap::MainMenu>(screens::AddonPageParam{});  // a screen that takes none
#elif CASE == 5
        // A screen with a parameter of its own, without the header that declares it.
        RunNewScreen<ScreenViewModelMap::PrivacyPolicy>(ScreenViewModelMap::AddonPage);
#endif
    }
};

[[maybe_unused]] void Enter([[maybe_unused]] Page& page) {
#if CASE == 0
    page.Enter(screens::AddonPageParam{1, ScreenViewModelMap::AddonList}).Forget();
#elif CASE == 4
    page.Enter(std::string("1")).Forget();  // another type through the screen's own class
#endif
}

}  // namespace
