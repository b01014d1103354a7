/*
 * Ties the start-up model to the splash view along two paths. The coroutine begun by Enter awaits
 * the load result and loops over the retries, while progress comes in through the event subscribed
 * in the constructor and starts animations that the load does not wait for. Once the load
 * succeeds, the continue button's handler moves the flow on and the coroutine only waits for the
 * screen to be left.
 */
#include "screens/bootstrap/StartGameScreenViewModel.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/scene/KeepAlive.h"
#include "ui/popups/UntilEnded.h"

namespace screens {
StartGameScreenViewModel::StartGameScreenViewModel(
    std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
    std::shared_ptr<StartGameScreenModel> screenModel, engine::Handle<StartGameScreenView> screenView,
    engine::Handle<ui::PopupHub> popupHub, std::shared_ptr<ads::IAdsFacade> ads)
    : ScreenViewModel(std::move(screenStateMachine), std::move(screenView)),
      _screenModel(std::move(screenModel)),
      _popupHub(std::move(popupHub)),
      _ads(std::move(ads)) {
    if (!_screenModel || !_ads)
        throw engine::ArgumentError("The start screen needs its model and the ads facade.");
    _progressSubscription = _screenModel->OnProgressUpdated.Subscribe(
        [this](float progress) { UpdateViewWithModelData(progress); });
}

engine::Task<void> StartGameScreenViewModel::Enter(std::any) {
    return EnterAsync(engine::KeepAlive(*this));
}

engine::Task<void> StartGameScreenViewModel::EnterAsync(std::shared_ptr<StartGameScreenViewModel> self) {
    self->view().SetupEventListeners(self->Handler(&StartGameScreenViewModel::OnContinueButtonPressed));
    self->_ads->HideBanner();
    co_await self->view().Show();

    self->_loadResult = co_await self->StartLoad();
    // Any status but Success leads to another round, with no limit on their number. The bar is
    // emptied before each new run because its first report lies below the last one of the run
    // before.
    while (self->_loadResult != delivery::LoadStatus::Success) {
        // The retry button closes the popup.
        co_await self->_popupHub->OpenLoadingErrorPopup();
        self->view().ResetProgressIndicators();
        self->_loadResult = co_await self->StartLoad();
    }
    self->view().ShowContinueButton();
    co_await self->WaitForLeave();
}

engine::Task<delivery::LoadStatus> StartGameScreenViewModel::StartLoad() {
    return _screenModel->InitializeAppServices();
}

float StartGameScreenViewModel::CalculateExponentialProgress(float progress) {
    // Keeps 0 at 0 and 1 at 1 but starts slowly: 0.5 gives 0.6487 / 1.7183, about 0.38.
    return static_cast<float>((std::exp(static_cast<double>(progress)) - 1.0) / 1.718281828459045);
}

void StartGameScreenViewModel::UpdateViewWithModelData(float progress) {
    const float expProgress = CalculateExponentialProgress(progress);
    _exponentialProgress = expProgress;
    // The value is stored even when the view is gone; only the animation is skipped.
    if (!viewHandle()) return;
    ui::UntilEnded(view().ReportProgress(expProgress, _progressStatus)).Forget();
}

void StartGameScreenViewModel::OnContinueButtonPressed() {
    // A second press would ask for a second interstitial, which the ads gate refuses at once, and
    // leave under the running one.
    if (_continuePressed) return;
    _continuePressed = true;
    if (viewHandle()) view().FadeOutBackground(0.25);
    // The ad's result is ignored, so the menu opens whatever the callback is given. The captured
    // pointer keeps the view-model alive until then.
    _ads->ShowInterAd([self = engine::KeepAlive(*this)](ads::AdsResult) {
        self->RunNewScreen<frame::ScreenViewModelMap::MainMenu>();
    });
}

engine::Task<void> StartGameScreenViewModel::Exit() {
    return ExitAsync(engine::KeepAlive(*this));
}

engine::Task<void> StartGameScreenViewModel::ExitAsync(std::shared_ptr<StartGameScreenViewModel> self) {
    try {
        co_await self->view().Hide();
    } catch (...) {
        self->_ads->ShowBanner();  // the banner never stays hidden for good
        // Rethrown so that whoever awaits Exit still learns that hiding failed.
        throw;
    }
    self->_ads->ShowBanner();
}

void StartGameScreenViewModel::Dispose() {
    ScreenViewModel::Dispose();
    // A start-up still running keeps the model alive by itself, so its later reports must be cut
    // off here.
    _progressSubscription.Disconnect();
}

}  // namespace screens
