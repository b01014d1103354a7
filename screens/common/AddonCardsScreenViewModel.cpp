/*
 * Shared navigation of a card list: back asks for one interstitial and goes to the main menu from
 * its callback, while a card tap opens that add-on's page with this screen's own id as the place
 * to return to.
 */
#include "screens/common/AddonCardsScreenViewModel.h"

#include "engine/core/Errors.h"

namespace screens {

AddonCardsScreenViewModel::AddonCardsScreenViewModel(std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
                                                     std::shared_ptr<ui::IAdsFacade> ads,
                                                     frame::ScreenViewModelMap self)
    : ScreenViewModelBase(std::move(screenStateMachine)), _ads(std::move(ads)), _self(self) {
    if (!_ads) throw engine::ArgumentError("A list screen needs the ads facade.");
}

void AddonCardsScreenViewModel::NativeExit() {
    _canExit = false;
    OnBackButtonClicked();
}

void AddonCardsScreenViewModel::OnBackButtonClicked() {
    // One interstitial per leave: a second tap while the ad is up asks for nothing more.
    if (_backRequested || IsLeaving()) return;
    _backRequested = true;
    _canExit = false;
    // The callback holds a shared_ptr to this object, so the view-model is still alive when the ad
    // answers.
    _ads->ShowInterAd([self = shared_from_this()](ads::AdsResult) {
        self->RunNewScreen(frame::ScreenViewModelMap::MainMenu);
    });
}

void AddonCardsScreenViewModel::OnOpenAddonButtonClicked(int addonID) {
    RunNewScreen(frame::ScreenViewModelMap::AddonPage, AddonPageParam(addonID, _self));
}

}  // namespace screens
