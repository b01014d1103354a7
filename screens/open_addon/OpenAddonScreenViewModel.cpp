/*
 * Runs one visit to the install screen, from starting the copy to moving on to another screen.
 * Progress and failure events from the model go to the view and to toasts, while the status
 * returned by the copy task decides between a retry popup and the final buttons. The copy loop and
 * Leave run side by side and meet through LeaveBegun and IsLeaving, so the loop holds back while
 * the user decides whether to go. The static coroutines hold a shared pointer to the view-model,
 * which keeps it alive across their waits.
 */
#include "screens/open_addon/OpenAddonScreenViewModel.h"

#include "engine/localization/LocalizationSettings.h"
#include "engine/core/UrlOpener.h"
#include "engine/localization/LocalizedText.h"

#include <cmath>
#include <utility>

#include "device/AndroidShare.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/KeepAlive.h"
#include "engine/tasks/Waits.h"
#include "screens/addon_page/AddonPageParam.h"
#include "ui/popups/LoadingErrorPopup.h"

namespace screens {
namespace {
// Picks the statuses that lead to the retry popup. A status not listed, such as Success or Cancel,
// ends the loop in CopyUntilDone.
bool CopyFailed(delivery::LoadStatus status) {
    using delivery::LoadStatus;
    return status == LoadStatus::DiskIsFull || status == LoadStatus::NoAccess ||
           status == LoadStatus::InternalError || status == LoadStatus::ConnectionError ||
           status == LoadStatus::UnknownError;
}
}  // namespace

OpenAddonScreenViewModel::OpenAddonScreenViewModel(
    std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
    std::shared_ptr<OpenAddonScreenModel> screenModel, engine::Handle<OpenAddonScreenView> screenView,
    engine::Handle<ui::PopupHub> popupHub, std::shared_ptr<ads::IAdsFacade> ads,
    std::shared_ptr<device::NativeMessageBoxWrapper> messageBox,
    std::shared_ptr<device::InAppReview> inAppReview,
    std::shared_ptr<engine::android::IShareChooser> shareChooser,
    std::shared_ptr<device::StorePage> storePage)
    : ScreenViewModel(std::move(screenStateMachine), std::move(screenView)),
      _screenModel(std::move(screenModel)),
      _popupHub(std::move(popupHub)),
      _back(std::move(ads)),
      _messageBox(std::move(messageBox)),
      _inAppReview(std::move(inAppReview)),
      _shareChooser(std::move(shareChooser)),
      _storePage(std::move(storePage)) {
    // Checked before the subscriptions below, which dereference the model.
    if (!_screenModel) throw engine::ArgumentError("The open-add-on screen needs its model.");
    // The handlers only run while the model raises, and the model is this view-model's own.
    _modelConnections.Add(
        _screenModel->OnProgressUpdate.Subscribe([this](float p) { UpdateViewWithModelData(p); }));
    _modelConnections.Add(_screenModel->OnLoadFailed.Subscribe(
        [this](delivery::LoadStatus s) { ShowNativeMessageBoxIfError(s); }));
}

engine::Task<void> OpenAddonScreenViewModel::OnEnter(std::optional<int> addonID) {
    // Of another type (logged), the parameter leaves the id 0, which no add-on has.
    if (addonID) _addonID = *addonID;
    // Wiring the buttons also resets the progress display, so it has to come before the copy
    // starts, or it could wipe progress already reported.
    view().SetupEventListeners(Handler(&OpenAddonScreenViewModel::OnBackButtonClicked),
                               Handler(&OpenAddonScreenViewModel::OpenAddon),
                               Handler(&OpenAddonScreenViewModel::OnRateUsButtonClicked),
                               Handler(&OpenAddonScreenViewModel::OpenShareButton),
                               Handler(&OpenAddonScreenViewModel::OnBackToAddonsButtonsClicked));
    ShowAddonName(engine::KeepAlive(*this)).Forget();
    // The copy runs beside the wait for the leave signal, so leaving never waits for it.
    CopyUntilDone(engine::KeepAlive(*this)).Forget();
    co_return;
}

// Repeats the copy until it succeeds, is cancelled or the screen is left. For example, DiskIsFull
// opens the popup; when that closes and no leave is under way, the display is reset and a new copy
// starts, and a Success then brings up the buttons.
engine::Task<void> OpenAddonScreenViewModel::CopyUntilDone(std::shared_ptr<OpenAddonScreenViewModel> self) {
    self->_loadResult = co_await self->StartLoad();
    while (CopyFailed(self->_loadResult) && !self->IsLeaving()) {
        // A leave the user is deciding on comes first: the error popup is only for one who stays.
        while (self->LeaveBegun() && !self->IsLeaving()) co_await engine::YieldFrame();
        if (self->IsLeaving()) co_return;
        // The popup names the cause as the toast did.
        co_await self->_popupHub->OpenLoadingErrorPopup(
            self->view().MessageBoxLocalizedMessages->ForLoadStatus(self->_loadResult));
        // The popup may have closed because Leave closed it, not because the user wants another
        // try. Waiting for the leave to be settled keeps a new copy from starting on a screen that
        // is going away.
        if (self->LeaveBegun()) {
            while (self->LeaveBegun() && !self->IsLeaving()) co_await engine::YieldFrame();
            if (self->IsLeaving()) co_return;
        }
        // Besides clearing the widgets, this stops any animation left from the failed copy, so the
        // retry counts from zero.
        self->view().ResetProgressIndicators();
        self->_exponentialProgress = 0.f;
        self->_loadResult = co_await self->StartLoad();
    }
    // A cancelled copy (the user chose to leave) ends here without a word.
    if (self->_loadResult == delivery::LoadStatus::Success && !self->IsLeaving())
        self->ShowButtonsIfSuccess();
}

// Falls back to "en" when there are no localization settings. A failed read is caught here and
// becomes an empty name, so both the name line and the share text can go on without their own
// handling.
engine::Task<std::string> OpenAddonScreenViewModel::ReadAddonName(std::shared_ptr<OpenAddonScreenViewModel> self) {
    auto settings = engine::LocalizationSettings::TryCurrent();
    const std::string locale = settings ? settings->SelectedLocale().code : std::string("en");
    std::string name;
    try {
        auto read = self->_screenModel->GetAddonName(self->_addonID, locale);
        name = co_await std::move(read);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
    co_return name;
}

engine::Task<void> OpenAddonScreenViewModel::ShowAddonName(std::shared_ptr<OpenAddonScreenViewModel> self) {
    // A name that cannot be read leaves the line empty; the copy goes on all the same.
    auto read = ReadAddonName(self);
    const std::string name = co_await std::move(read);
    // The view may have gone while the name was being read, so its handle is tested after the
    // wait.
    if (self->viewHandle()) self->view().SetAddonName(name);
}

engine::Task<delivery::LoadStatus> OpenAddonScreenViewModel::StartLoad() {
    return _screenModel->LoadAddon(_addonID);
}

// The divisor is e − 1, which makes a full copy come out as 1. Half a copy, 0.5, gives (1.6487 −
// 1) / 1.7183, about 0.3775, and the text shows 37.
float OpenAddonScreenViewModel::CalculateExponentialProgress(float progress) {
    return static_cast<float>((std::exp(static_cast<double>(progress)) - 1.0) / 1.718281828459045);
}

// The eased value is stored even when the view is gone. Reports are not awaited: a newer one ends
// the animation of the one before it.
void OpenAddonScreenViewModel::UpdateViewWithModelData(float progress) {
    const float expProgress = CalculateExponentialProgress(progress);
    _exponentialProgress = expProgress;
    if (viewHandle()) view().ReportProgress(expProgress).Forget();
}

void OpenAddonScreenViewModel::ShowButtonsIfSuccess() {
    view().ShowOnLoadedButtons();
}

// A status without a message of its own raises no toast. This answers the model's event;
// CopyUntilDone looks up the same message again for its popup.
void OpenAddonScreenViewModel::ShowNativeMessageBoxIfError(delivery::LoadStatus result) {
    if (!viewHandle()) return;
    if (auto message = view().MessageBoxLocalizedMessages->ForLoadStatus(result)) Toast(*message);
}

void OpenAddonScreenViewModel::Toast(const engine::LocalizedStringReference& message) {
    ShowMessage(engine::KeepAlive(*this), message).Forget();
}

// The message is taken by value because the caller's reference may be gone by the time the text is
// resolved.
engine::Task<void> OpenAddonScreenViewModel::ShowMessage(std::shared_ptr<OpenAddonScreenViewModel> self,
                                                         engine::LocalizedStringReference message) {
    std::string text = co_await message.GetLocalizedStringAsync();
    // An empty translation falls back to the entry's key, so the toast is not blank.
    if (text.empty()) text = message.entry;
    if (self->_messageBox) self->_messageBox->Show(text);
}

// Turns the result of the hand-off into what the user sees. Success is only logged; the other
// results listed each raise a toast, and NotInstalled also offers the store button.
void OpenAddonScreenViewModel::OpenAddon() {
    const device::OpenAddonResult result = _screenModel->OpenAddon();
    const auto& messages = view().MessageBoxLocalizedMessages.get();
    switch (result) {
        case device::OpenAddonResult::Success:
            engine::Log::Info("Addon downloaded successfully");
            break;
        case device::OpenAddonResult::Deleted:
            Toast(messages.FileMissing);
            break;
        case device::OpenAddonResult::NotInstalled:
            Toast(messages.MineNotInstalled);
            ShowGameStoreButton();
            break;
        case device::OpenAddonResult::NotSupported:
        case device::OpenAddonResult::Unknown:
            Toast(messages.UnknownError);
            break;
    }
}

void OpenAddonScreenViewModel::ShowGameStoreButton() {
    engine::Button* button = view().gameStoreButton.TryGet();
    const std::string& packageId = view().gamePackageId.get();
    // Without a button in the template or a package id to link to, the toast alone has to do.
    if (!button || packageId.empty()) return;
    button->gameObject().SetActive(true);
    // Repeated taps on the open button can bring the flow here again; the live connection shows
    // that the click is already handled, so it is not subscribed twice.
    if (_gameStore.IsConnected()) return;
    // The address is built now and captured by value, so the click handler needs neither the
    // view-model nor the view's package id.
    _gameStore = button->onClick().Subscribe([url = device::StorePage(device::StorePage::DefaultHost, packageId).Url()] {
        engine::UrlOpener::Open(url);
    });
}

void OpenAddonScreenViewModel::OnRateUsButtonClicked() {
    if (_inAppReview) _inAppReview->RateByLink();
}

void OpenAddonScreenViewModel::OpenShareButton() {
    if (!_shareChooser || !_storePage) return;
    Share(engine::KeepAlive(*this)).Forget();
}

// Builds the text in steps: the bare link when there is no name, name and link on two lines when
// the pattern is empty, otherwise the pattern filled with the name first and the link second.
engine::Task<void> OpenAddonScreenViewModel::Share(std::shared_ptr<OpenAddonScreenViewModel> self) {
    // The add-on's name in the language shown, before the store link.
    auto read = ReadAddonName(self);
    const std::string name = co_await std::move(read);
    const std::string url = self->_storePage->Url();
    std::string text = url;
    if (!name.empty()) {
        engine::LocalizedStringReference line{"UI", "install.shareText"};
        auto resolve = line.GetLocalizedStringAsync();
        const std::string pattern = co_await std::move(resolve);
        text = pattern.empty() ? name + "\n" + url : engine::LocalizedText::Format(pattern, {name, url});
    }
    // The task is started and forgotten, so a failure to share is logged here instead of being
    // left to a caller.
    try {
        device::AndroidShare share(self->_shareChooser);
        share.SetText(text);
        share.Share();
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

void OpenAddonScreenViewModel::NativeExit() {
    // Spent for the visit, also when the user then chooses to stay.
    StopBackKey();
    OnBackButtonClicked();
}

void OpenAddonScreenViewModel::OnBackButtonClicked() {
    Leave(engine::KeepAlive(*this), Destination::AddonPage).Forget();
}

void OpenAddonScreenViewModel::OnBackToAddonsButtonsClicked() {
    Leave(engine::KeepAlive(*this), Destination::AddonList).Forget();
}

// Both back buttons and the back key end up here. The order matters: claim the leave, ask if a
// copy is running, cancel the copy, close the error popup, then change screens.
engine::Task<void> OpenAddonScreenViewModel::Leave(std::shared_ptr<OpenAddonScreenViewModel> self,
                                                   Destination destination) {
    // A second tap while a leave is already under way stops here, so there is one dialog and one
    // change of screen.
    if (!self->BeginLeave()) co_return;
    if (self->_screenModel->IsLoading()) {
        const ui::PopupAnswer answer = co_await self->_popupHub->OpenLoadingQuitDialogPopup();
        if (!answer.accepted()) {
            // The copy goes on.
            self->CallOffLeave();
            co_return;
        }
    }
    // Reached without a question when no copy is running, for instance while the error popup is
    // up.
    self->_screenModel->CancelDownloading();
    // The error popup of a failed copy goes with the screen.
    if (auto errorPopup = self->_popupHub->CurrentPopup.As<ui::LoadingErrorPopup>())
        self->_popupHub->CloseCurrentPopup().Forget();
    if (destination == Destination::AddonList) {
        self->RunNewScreen<frame::ScreenViewModelMap::AddonList>();
        co_return;
    }
    // The way to the add-on's page goes through the interstitial step, whereas the list above
    // opens directly. The callback holds self, so the view-model and its add-on id are still there
    // when it runs.
    self->_back.Request([self] {
        self->RunNewScreen<frame::ScreenViewModelMap::AddonPage>(
            AddonPageParam{self->_addonID, frame::ScreenViewModelMap::AddonList});
    });
}

// The model's events are cut first because their handlers hold a bare pointer to this object; an
// event raised while the model is being disposed then finds no handler here.
void OpenAddonScreenViewModel::Dispose() {
    _modelConnections.Clear();
    _gameStore.Disconnect();
    _screenModel->Dispose();
    ScreenViewModel::Dispose();
}

}  // namespace screens
