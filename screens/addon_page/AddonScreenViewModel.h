#pragma once
// The add-on page's flow: load and show the add-on, keep the favourite, list the versions, and gate
// Install behind this visit's ad (an interstitial, whatever its result; or the reward dialog, only
// when watched) before the open-add-on screen. Back plays an interstitial and returns to the screen
// that opened the page (the main menu when the page was entered without one). Install and back act
// once per tap: a second tap while the first one's ad or dialog is up does nothing.

#include <memory>

#include "engine/di/Dependencies.h"
#include "frame/core/ScreenViewModel.h"
#include "screens/addon_page/AddonPageParam.h"
#include "screens/addon_page/AddonScreenModel.h"
#include "screens/addon_page/AddonScreenView.h"
#include "screens/common/InterstitialBack.h"
#include "ads/IAdsFacade.h"
#include "ui/popups/PopupHub.h"

namespace screens {

class AddonScreenViewModel final
    : public frame::ScreenViewModel<AddonScreenView, frame::ScreenViewModelMap::AddonPage> {
public:
    using Inject = engine::Dependencies<std::shared_ptr<frame::IScreenStateMachine>,
                                        std::shared_ptr<AddonScreenModel>, engine::Handle<AddonScreenView>,
                                        engine::Handle<ui::PopupHub>, std::shared_ptr<ads::IAdsFacade>>;

    AddonScreenViewModel(std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
                         std::shared_ptr<AddonScreenModel> screenModel,
                         engine::Handle<AddonScreenView> screenView, engine::Handle<ui::PopupHub> popupHub,
                         std::shared_ptr<ads::IAdsFacade> ads);

    // A popup on top closes first; otherwise the page leaves as the back button does.
    void NativeExit() override;

    void SetAddonIsFavorite(bool isToggleOn);
    void OnVersionButtonClicked();
    void InteractWithInstallButton();
    void ShowInterAdWithRewardAction();
    void ShowRewardAdWithRewardAction();
    void OnInstallButtonClicked();
    void OnBackButtonClicked();

    const AddonScreenDto& addonDto() const { return _addonDto; }
    frame::ScreenViewModelMap previousScreen() const { return _previousScreen; }
    // Completes when the page's data is shown (or its load failed).
    engine::Task<void> Loaded() const { return _loaded.GetTask(); }

protected:
    engine::Task<void> OnEnter(std::optional<AddonPageParam> param) override;

private:
    static engine::Task<void> LoadAddonData(std::shared_ptr<AddonScreenViewModel> self, int addonID);
    static engine::Task<void> RunRewardDialog(std::shared_ptr<AddonScreenViewModel> self);

    std::shared_ptr<AddonScreenModel> _screenModel;
    engine::Handle<ui::PopupHub> _popupHub;
    std::shared_ptr<ads::IAdsFacade> _ads;
    InterstitialBack _back;
    AddonScreenDto _addonDto;
    frame::ScreenViewModelMap _previousScreen = frame::ScreenViewModelMap::MainMenu;
    engine::CompletionSource<void> _loaded;
    // The way to the install, once: while its ad or dialog is up further install taps do nothing; a
    // declined dialog calls it off.
    frame::LeaveOnce _install;
};

}  // namespace screens
