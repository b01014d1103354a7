#pragma once
// What the three list screens share: a card tap opens the add-on's page with this screen as the place
// to come back to, and back (the button or the device's key) returns to the main menu after an
// interstitial, whatever the ad's result, once.

#include <memory>
#include <utility>

#include "frame/core/ScreenViewModel.h"
#include "frame/core/ScreenViewModelMap.h"
#include "screens/addon_page/AddonPageParam.h"
#include "screens/common/InterstitialBack.h"
#include "ads/IAdsFacade.h"
#include "engine/scene/KeepAlive.h"

namespace screens {

template <class TView, frame::ScreenViewModelMap TScreen>
class AddonCardsScreenViewModel : public frame::ScreenViewModel<TView, TScreen> {
public:
    void NativeExit() override { OnBackButtonClicked(); }

    void OnBackButtonClicked() {
        // One interstitial per leave: a second tap while the ad is up asks for nothing more.
        if (!this->BeginLeave()) return;
        _back.Request([self = engine::KeepAlive(*this)] {
            self->OnLeavingForMainMenu();
            self->template RunNewScreen<frame::ScreenViewModelMap::MainMenu>();
        });
    }

    void OnOpenAddonButtonClicked(int addonID) {
        OnLeavingForAddonPage();
        this->template RunNewScreen<frame::ScreenViewModelMap::AddonPage>(AddonPageParam{addonID, TScreen});
    }

protected:
    // Just before the list gives way to the main menu (what is kept only for the list's own round
    // trips ends here).
    virtual void OnLeavingForMainMenu() {}
    // Just before a card opens its add-on's page (which comes back here).
    virtual void OnLeavingForAddonPage() {}

    AddonCardsScreenViewModel(std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
                              engine::Handle<TView> screenView, std::shared_ptr<ads::IAdsFacade> ads)
        : frame::ScreenViewModel<TView, TScreen>(std::move(screenStateMachine), std::move(screenView)),
          _back(std::move(ads)) {}

    // The view's back button and card taps reach this view-model while it lives.
    void ListenToView() {
        this->view().SetupEventListeners(this->Handler(&AddonCardsScreenViewModel::OnBackButtonClicked),
                                         this->Handler(&AddonCardsScreenViewModel::OnOpenAddonButtonClicked));
    }

private:
    InterstitialBack _back;
};

}  // namespace screens
