#pragma once
// The Bootstrap screen's flow: hide the banner, run the start-up behind the splash, show the
// loading-error popup and run it again until the catalogue is in place, then offer continue, which
// plays an interstitial and opens the main menu. Leaving shows the banner again.

#include <any>
#include <memory>
#include <string>

#include "delivery/LoadStatus.h"
#include "engine/di/Dependencies.h"
#include "engine/scene/Handle.h"
#include "frame/core/ScreenViewModel.h"
#include "screens/bootstrap/StartGameScreenModel.h"
#include "screens/bootstrap/StartGameScreenView.h"
#include "ads/IAdsFacade.h"
#include "ui/popups/PopupHub.h"

namespace screens {

class StartGameScreenViewModel final
    : public frame::ScreenViewModel<StartGameScreenView, frame::ScreenViewModelMap::Bootstrap> {
public:
    using Inject =
        engine::Dependencies<std::shared_ptr<frame::IScreenStateMachine>,
                             std::shared_ptr<StartGameScreenModel>, engine::Handle<StartGameScreenView>,
                             engine::Handle<ui::PopupHub>, std::shared_ptr<ads::IAdsFacade>>;

    StartGameScreenViewModel(std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
                             std::shared_ptr<StartGameScreenModel> screenModel,
                             engine::Handle<StartGameScreenView> screenView,
                             engine::Handle<ui::PopupHub> popupHub, std::shared_ptr<ads::IAdsFacade> ads);

    // The splash is already on screen: it is not hidden first, and its start-up runs after it shows.
    engine::Task<void> Enter(std::any param) override;
    // Hides the splash, then shows the banner.
    engine::Task<void> Exit() override;
    // The back key is ignored for the rest of the screen's life.
    void NativeExit() override { StopBackKey(); }
    void Dispose() override;

    engine::Task<delivery::LoadStatus> StartLoad();
    void UpdateViewWithModelData(float progress);
    // (e^p − 1) / (e − 1), in double precision.
    static float CalculateExponentialProgress(float progress);
    // Acts on the first press only.
    void OnContinueButtonPressed();

    float exponentialProgress() const { return _exponentialProgress; }
    const std::string& progressStatus() const { return _progressStatus; }
    delivery::LoadStatus loadResult() const { return _loadResult; }

private:
    static engine::Task<void> EnterAsync(std::shared_ptr<StartGameScreenViewModel> self);
    static engine::Task<void> ExitAsync(std::shared_ptr<StartGameScreenViewModel> self);

    std::shared_ptr<StartGameScreenModel> _screenModel;
    engine::Handle<ui::PopupHub> _popupHub;
    std::shared_ptr<ads::IAdsFacade> _ads;
    delivery::LoadStatus _loadResult = delivery::LoadStatus::InProgress;
    float _exponentialProgress = 0.f;
    std::string _progressStatus = "No loadingStatus";
    // Dropped in Dispose and, at the latest, with the view-model: the model may outlive us.
    engine::Connection _progressSubscription;
    bool _continuePressed = false;
};

}  // namespace screens
