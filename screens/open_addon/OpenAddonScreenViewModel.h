#pragma once
// The install road's flow: copy the add-on with the progress display, retry through the
// loading-error popup while the copy fails, then offer the hand-off to the game; toasts tell every
// failure in the user's language. Leaving during a copy asks first and then cancels it; a cancelled
// copy ends quietly and the chosen screen follows at once. Each button acts once per tap: a second
// tap while the first one's dialog or ad is still up does nothing.

#include <memory>

#include "delivery/LoadStatus.h"
#include "device/InAppReview.h"
#include "device/NativeMessageBoxWrapper.h"
#include "device/StorePage.h"
#include "engine/android/IShareChooser.h"
#include "engine/di/Dependencies.h"
#include "frame/core/ScreenViewModel.h"
#include "screens/common/InterstitialBack.h"
#include "screens/open_addon/OpenAddonPageParam.h"
#include "screens/open_addon/OpenAddonScreenModel.h"
#include "screens/open_addon/OpenAddonScreenView.h"
#include "ads/IAdsFacade.h"
#include "ui/popups/PopupHub.h"

namespace screens {

class OpenAddonScreenViewModel final
    : public frame::ScreenViewModel<OpenAddonScreenView, frame::ScreenViewModelMap::OpenAddonPage> {
public:
    using Inject = engine::Dependencies<
        std::shared_ptr<frame::IScreenStateMachine>, std::shared_ptr<OpenAddonScreenModel>,
        engine::Handle<OpenAddonScreenView>, engine::Handle<ui::PopupHub>, std::shared_ptr<ads::IAdsFacade>,
        std::shared_ptr<device::NativeMessageBoxWrapper>, std::shared_ptr<device::InAppReview>,
        std::shared_ptr<engine::android::IShareChooser>, std::shared_ptr<device::StorePage>>;

    OpenAddonScreenViewModel(std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
                             std::shared_ptr<OpenAddonScreenModel> screenModel,
                             engine::Handle<OpenAddonScreenView> screenView,
                             engine::Handle<ui::PopupHub> popupHub, std::shared_ptr<ads::IAdsFacade> ads,
                             std::shared_ptr<device::NativeMessageBoxWrapper> messageBox,
                             std::shared_ptr<device::InAppReview> inAppReview,
                             std::shared_ptr<engine::android::IShareChooser> shareChooser,
                             std::shared_ptr<device::StorePage> storePage);

    // The back key leaves as the back button does; after it once, the key is no longer asked.
    void NativeExit() override;
    void Dispose() override;

    void OnBackButtonClicked();
    void OpenAddon();
    void OnRateUsButtonClicked();
    void OpenShareButton();
    void OnBackToAddonsButtonsClicked();

    engine::Task<delivery::LoadStatus> StartLoad();
    void UpdateViewWithModelData(float progress);
    // (e^p − 1) / (e − 1): 0 → 0, 1 → 1, slow at first.
    static float CalculateExponentialProgress(float progress);
    void ShowButtonsIfSuccess();
    void ShowNativeMessageBoxIfError(delivery::LoadStatus result);

    int addonID() const { return _addonID; }
    float exponentialProgress() const { return _exponentialProgress; }
    delivery::LoadStatus loadResult() const { return _loadResult; }

protected:
    engine::Task<void> OnEnter(std::optional<int> addonID) override;

private:
    enum class Destination { AddonPage, AddonList };
    static engine::Task<void> CopyUntilDone(std::shared_ptr<OpenAddonScreenViewModel> self);
    static engine::Task<void> ShowAddonName(std::shared_ptr<OpenAddonScreenViewModel> self);
    // The add-on's name in the language shown; empty (and logged) when it cannot be read.
    static engine::Task<std::string> ReadAddonName(std::shared_ptr<OpenAddonScreenViewModel> self);
    static engine::Task<void> Leave(std::shared_ptr<OpenAddonScreenViewModel> self, Destination destination);
    static engine::Task<void> Share(std::shared_ptr<OpenAddonScreenViewModel> self);
    void ShowGameStoreButton();
    static engine::Task<void> ShowMessage(std::shared_ptr<OpenAddonScreenViewModel> self,
                                          engine::LocalizedStringReference message);
    void Toast(const engine::LocalizedStringReference& message);

    std::shared_ptr<OpenAddonScreenModel> _screenModel;
    engine::Handle<ui::PopupHub> _popupHub;
    InterstitialBack _back;
    std::shared_ptr<device::NativeMessageBoxWrapper> _messageBox;
    std::shared_ptr<device::InAppReview> _inAppReview;
    std::shared_ptr<engine::android::IShareChooser> _shareChooser;
    std::shared_ptr<device::StorePage> _storePage;
    engine::Connections _modelConnections;
    engine::Connection _gameStore;

    int _addonID = 0;
    delivery::LoadStatus _loadResult = delivery::LoadStatus::InProgress;
    float _exponentialProgress = 0.f;
};

}  // namespace screens
