/*
 * Sends every open call down one path: Require checks the injected factory, OpenPopup creates the
 * popup under the root canvas, OpenCreated pushes and opens it, and Answer waits for its end.
 * Inject must have run before, or the call throws MissingReference. Closing works from the top of
 * the stack, where popups that closed themselves leave absent entries behind.
 */
#include "ui/popups/PopupHub.h"

#include "engine/core/Errors.h"
#include "engine/scene/Injector.h"
#include "ui/popups/AddonVersionsPopupFactory.h"
#include "ui/popups/AdsDialogBoxPopupFactory.h"
#include "ui/popups/LoadingErrorPopupFactory.h"
#include "ui/popups/LoadingQuitDialogPopupFactory.h"

namespace ui {

void PopupHub::Inject(engine::IInjector& injector) {
    _loadingQuitDialogPopupFactory = injector.Resolve<LoadingQuitDialogPopupFactory>();
    _adsDialogBoxPopupFactory = injector.Resolve<AdsDialogBoxPopupFactory>();
    _addonVersionsPopupFactory = injector.Resolve<AddonVersionsPopupFactory>();
    _loadingErrorPopupFactory = injector.Resolve<LoadingErrorPopupFactory>();
    auto rootCanvas = injector.Resolve<frame::RootCanvas>();
    _rootCanvas = engine::Handle<frame::RootCanvas>(rootCanvas.get());
}

engine::GameObject& PopupHub::RootObject() const {
    if (!_rootCanvas) throw engine::MissingReference("The popup hub has no root canvas.");
    return _rootCanvas->gameObject();
}

// A plain function and not a coroutine, so the popup is current and on the stack before the caller
// gets its task.
engine::Task<PopupAnswer> PopupHub::OpenCreated(engine::Handle<BasePopup> popup, std::any param) {
    CurrentPopup = popup;
    _popups.push_back(popup);
    // Activated ahead of Open, since an override such as LoadingErrorPopup::Open does its own work
    // before BasePopup::Open activates the object.
    popup->gameObject().SetActive(true);
    // Asked before opening: a popup that closes during its own open has answered already.
    auto answer = popup->WaitForCompletion();
    return Answer(popup->Open(std::move(param)), std::move(answer));
}

// Waits for the opening first, so an error thrown there reaches the caller. A popup closed during
// its show animation has its answer ready, and the second wait then ends at once.
engine::Task<PopupAnswer> PopupHub::Answer(engine::Task<void> opening, engine::Task<PopupAnswer> answer) {
    co_await opening;
    co_return co_await answer;
}

namespace {
// Throws before any popup is created, so a failed call leaves the stack and CurrentPopup as they
// were.
template <class F>
F& Require(const std::shared_ptr<F>& factory, const char* name) {
    if (!factory) throw engine::MissingReference(std::string("The popup hub has no ") + name + ".");
    return *factory;
}
}  // namespace

engine::Task<PopupAnswer> PopupHub::OpenAddonVersionsPopup(std::string versions) {
    return OpenPopup(Require(_addonVersionsPopupFactory, "AddonVersionsPopupFactory"), std::move(versions));
}

engine::Task<PopupAnswer> PopupHub::OpenLoadingErrorPopup(std::optional<engine::LocalizedStringReference> cause) {
    // Without a cause this stays empty, matches neither type in LoadingErrorPopup::Open, and the
    // general message remains.
    std::any param;
    if (cause) param = *cause;
    return OpenPopup(Require(_loadingErrorPopupFactory, "LoadingErrorPopupFactory"), std::move(param));
}

engine::Task<PopupAnswer> PopupHub::OpenLoadingQuitDialogPopup() {
    return OpenPopup(Require(_loadingQuitDialogPopupFactory, "LoadingQuitDialogPopupFactory"));
}

engine::Task<PopupAnswer> PopupHub::OpenAdsDialogBoxPopup() {
    return OpenPopup(Require(_adsDialogBoxPopupFactory, "AdsDialogBoxPopupFactory"));
}

engine::Task<void> PopupHub::CloseCurrentPopup() {
    if (_popups.empty()) return engine::CompletedTask();
    CurrentPopup = _popups.back();
    _popups.pop_back();
    // Just one entry is popped per call. With a stack of A and a closed popup above it, the first
    // call removes the closed one and closes nothing; A needs a second call.
    if (!CurrentPopup) return engine::CompletedTask();
    return CurrentPopup->Close();
}

void PopupHub::OpenCurrentPopup(std::any param) {
    if (!CurrentPopup) return;
    _popups.push_back(CurrentPopup);
    CurrentPopup->gameObject().SetActive(true);
    CurrentPopup->Open(std::move(param)).Forget();
}

bool PopupHub::TakeBackKey() {
    auto& stack = _popups;
    // Entries of popups that closed themselves are dropped on the way to the topmost open one.
    while (!stack.empty() && !stack.back()) stack.pop_back();
    if (stack.empty()) return false;
    // The loop left a present popup on top, so this reaches one. If that popup is already playing
    // its hide animation, BasePopup::Close merely waits for it and the key still counts as taken.
    CloseCurrentPopup().Forget();
    return true;
}

}  // namespace ui
