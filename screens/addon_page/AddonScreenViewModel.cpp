/*
 * Runs the add-on page from entry to leaving. Entering wires the buttons and starts the load
 * without waiting for it, so the page reacts while the data is still on its way. The loaded DTO is
 * then what the star, the versions popup and the install act on. Leaving goes one of two ways,
 * each behind its own once-only guard: install through the ad drawn by the model, or back through
 * an interstitial.
 */
#include "screens/addon_page/AddonScreenViewModel.h"

#include "engine/core/Errors.h"
#include "engine/scene/KeepAlive.h"
#include "screens/open_addon/OpenAddonPageParam.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"

namespace screens {

// Members are initialised in the order the header declares them, so _ads copies the pointer before
// _back moves it. Declaring _back first could leave _ads empty.
AddonScreenViewModel::AddonScreenViewModel(std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
                                           std::shared_ptr<AddonScreenModel> screenModel,
                                           engine::Handle<AddonScreenView> screenView,
                                           engine::Handle<ui::PopupHub> popupHub,
                                           std::shared_ptr<ads::IAdsFacade> ads)
    : ScreenViewModel(std::move(screenStateMachine), std::move(screenView)),
      _screenModel(std::move(screenModel)),
      _popupHub(std::move(popupHub)),
      _ads(ads),
      _back(std::move(ads)) {
    if (!_screenModel) throw engine::ArgumentError("The add-on page needs its model.");
}

engine::Task<void> AddonScreenViewModel::OnEnter(std::optional<AddonPageParam> param) {
    if (param) {
        _previousScreen = param->previousScreen;
        // Not awaited: OnEnter returns without the data, and the load owns a shared pointer to
        // this object until it ends.
        LoadAddonData(engine::KeepAlive(*this), param->addonID).Forget();
    } else {
        // Back then goes to the main menu: the start-up screen would run the start again.
        _loaded.TrySetResult();
    }
    view().SetupEventListeners(Handler(&AddonScreenViewModel::OnBackButtonClicked),
                               Handler(&AddonScreenViewModel::SetAddonIsFavorite),
                               Handler(&AddonScreenViewModel::InteractWithInstallButton),
                               Handler(&AddonScreenViewModel::OnVersionButtonClicked));
    co_return;
}

engine::Task<void> AddonScreenViewModel::LoadAddonData(std::shared_ptr<AddonScreenViewModel> self,
                                                       int addonID) {
    // Install and the star act on the right add-on even if the rest fails.
    self->_addonDto.AddonId = addonID;
    // The failure is kept rather than thrown at once, so that _loaded is completed on both paths.
    std::exception_ptr failure;
    try {
        self->_addonDto = co_await self->_screenModel->GetAddonData(addonID, self->Token());
        co_await engine::YieldFrame();
        // The view may have gone during the query or the frame wait, so the handle is tested
        // again.
        if (self->viewHandle()) co_await self->view().Initialize(self->_addonDto);
    } catch (...) {
        failure = std::current_exception();
        // Nothing is known of its versions: no popup to open with an empty list.
        if (self->viewHandle() && self->view().versionsButton)
            self->view().versionsButton->gameObject().SetActive(false);
    }
    // Has to come before the rethrow, or a failed load would leave whoever awaits Loaded()
    // waiting.
    self->_loaded.TrySetResult();
    if (failure) std::rethrow_exception(failure);
}

void AddonScreenViewModel::SetAddonIsFavorite(bool isToggleOn) {
    _screenModel->SetAddonIsFavorite(_addonDto.AddonId, isToggleOn);
}

void AddonScreenViewModel::OnVersionButtonClicked() {
    _popupHub->OpenAddonVersionsPopup(_addonDto.Versions.value_or(std::string())).Forget();
}

void AddonScreenViewModel::InteractWithInstallButton() {
    // The order matters: TryBegin claims the install, so it is reached only when the page is not
    // already leaving.
    if (IsLeaving() || !_install.TryBegin()) return;
    switch (_screenModel->rewardAdType) {
        case RewardAdType::RewardAd:
            ShowRewardAdWithRewardAction();
            return;
        case RewardAdType::InterAd:
            ShowInterAdWithRewardAction();
            return;
    }
    throw engine::ArgumentError("Unknown RewardAdType");
}

void AddonScreenViewModel::ShowInterAdWithRewardAction() {
    // The result is ignored, so the install goes on whatever the ad reports. The captured pointer
    // keeps this object alive until the callback has run.
    _ads->ShowInterAd([self = engine::KeepAlive(*this)](ads::AdsResult) { self->OnInstallButtonClicked(); });
}

void AddonScreenViewModel::ShowRewardAdWithRewardAction() {
    RunRewardDialog(engine::KeepAlive(*this)).Forget();
}

engine::Task<void> AddonScreenViewModel::RunRewardDialog(std::shared_ptr<AddonScreenViewModel> self) {
    const ui::PopupAnswer answer = co_await self->_popupHub->OpenAdsDialogBoxPopup();
    // On acceptance the guard stays taken, so later taps cannot start a second install.
    if (answer.accepted())
        self->OnInstallButtonClicked();
    else
        self->_install.CallOff();  // closed: the page stays and install may be tapped again
}

void AddonScreenViewModel::OnInstallButtonClicked() {
    RunNewScreen<frame::ScreenViewModelMap::OpenAddonPage>(_addonDto.AddonId);
}

void AddonScreenViewModel::OnBackButtonClicked() {
    if (!BeginLeave()) return;
    // The previous screen is read when the callback runs, not at the tap; with no entry parameter
    // it is still the main menu.
    _back.Request([self = engine::KeepAlive(*this)] { self->RunNewScreen(self->_previousScreen); });
}

void AddonScreenViewModel::NativeExit() {
    // One press does one thing: with a popup open it closes that and returns, and only the next
    // press leaves the page.
    if (_popupHub && _popupHub->CurrentPopup) {
        _popupHub->CloseCurrentPopup().Forget();
        return;
    }
    OnBackButtonClicked();
}

}  // namespace screens
