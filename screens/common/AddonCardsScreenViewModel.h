#pragma once
// What the three list screens share: a card tap opens the add-on's page with this screen as the place
// to come back to, and back (the button or the device's key) returns to the main menu after an
// interstitial, whatever the ad's result, once.

#include <memory>
#include <utility>

#include "engine/core/Errors.h"
#include "frame/core/ScreenViewModel.h"
#include "frame/core/ScreenViewModelMap.h"
#include "ui/popups/IAdsFacade.h"
#include "engine/scene/KeepAlive.h"

namespace screens {

template <class TView>
class AddonCardsScreenViewModel : public frame::ScreenViewModel<TView> {
public:
    // The add-on page's parameter: the add-on's id and the screen to return to.
    using AddonPageParam = std::pair<int, frame::ScreenViewModelMap>;

    void NativeExit() override { OnBackButtonClicked(); }

    void OnBackButtonClicked() {
        // One interstitial per leave: a second tap while the ad is up asks for nothing more.
        if (!this->BeginLeave()) return;
        _ads->ShowInterAd([self = engine::KeepAlive(*this)](ads::AdsResult) {
            self->OnLeavingForMainMenu();
            self->RunNewScreen(frame::ScreenViewModelMap::MainMenu);
        });
    }

    void OnOpenAddonButtonClicked(int addonID) {
        this->RunNewScreen(frame::ScreenViewModelMap::AddonPage, AddonPageParam(addonID, _self));
    }

protected:
    // Just before the list gives way to the main menu (what is kept only for the list's own round
    // trips ends here).
    virtual void OnLeavingForMainMenu() {}

    AddonCardsScreenViewModel(std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
                              engine::Handle<TView> screenView, std::shared_ptr<ui::IAdsFacade> ads,
                              frame::ScreenViewModelMap self)
        : frame::ScreenViewModel<TView>(std::move(screenStateMachine), std::move(screenView)),
          _ads(std::move(ads)),
          _self(self) {
        if (!_ads) throw engine::ArgumentError("A list screen needs the ads facade.");
    }

    // The view's back button and card taps reach this view-model while it lives.
    void ListenToView() {
        this->view().SetupEventListeners(this->Handler(&AddonCardsScreenViewModel::OnBackButtonClicked),
                                         this->Handler(&AddonCardsScreenViewModel::OnOpenAddonButtonClicked));
    }

private:
    std::shared_ptr<ui::IAdsFacade> _ads;
    frame::ScreenViewModelMap _self;
};

}  // namespace screens
