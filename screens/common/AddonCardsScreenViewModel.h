#pragma once
// What the three list screens share: a card tap opens the add-on's page with this screen as the place
// to come back to, and back (the button or the device's key) returns to the main menu after an
// interstitial, whatever the ad's result, once.

#include <memory>
#include <utility>

#include "frame/core/ScreenViewModelBase.h"
#include "frame/core/ScreenViewModelMap.h"
#include "ui/popups/IAdsFacade.h"

namespace screens {

class AddonCardsScreenViewModel : public frame::ScreenViewModelBase,
                                  public std::enable_shared_from_this<AddonCardsScreenViewModel> {
public:
    // The add-on page's parameter: the add-on's id and the screen to return to.
    using AddonPageParam = std::pair<int, frame::ScreenViewModelMap>;

    void NativeExit() override;
    void OnBackButtonClicked();
    void OnOpenAddonButtonClicked(int addonID);

protected:
    AddonCardsScreenViewModel(std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
                              std::shared_ptr<ui::IAdsFacade> ads, frame::ScreenViewModelMap self);

    // A handler that reaches the view-model only while it lives.
    template <class TViewModel, class... Args>
    auto Handler(void (TViewModel::*member)(Args...)) {
        std::weak_ptr<TViewModel> weak = std::static_pointer_cast<TViewModel>(shared_from_this());
        return [weak, member](Args... args) {
            if (auto viewModel = weak.lock()) (viewModel.get()->*member)(args...);
        };
    }

private:
    std::shared_ptr<ui::IAdsFacade> _ads;
    frame::ScreenViewModelMap _self;
    bool _backRequested = false;
};

}  // namespace screens
