/*
 * Carries a popup from opening to destruction. Open activates the object, adds the background and
 * waits for the show animation. Close fades the background, waits for the hide animation, then
 * takes the answer, ends the completion and destroys both objects, in that order. OnDestroy covers
 * the popup that goes without closing. The root canvas must be set, by Inject or SetRootCanvas,
 * before the popup opens.
 */
#include "ui/popups/BasePopup.h"

#include "engine/automation/EventLog.h"
#include "engine/core/Errors.h"
#include "engine/core/MainLoop.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Injector.h"
#include "engine/scene/KeepAlive.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "ui/popups/UntilEnded.h"

namespace ui {
// The button must be set, as it is used unchecked. The connection goes into the popup's own set,
// which StopListening clears as a whole.
void BasePopup::Listen(const engine::Handle<engine::Button>& button, std::function<void()> handler) {
    _connections.Add(button->onClick().Subscribe(std::move(handler)));
}

void BasePopup::Inject(engine::IInjector& injector) {
    auto rootCanvas = injector.Resolve<frame::RootCanvas>();
    _rootCanvas = engine::Handle<frame::RootCanvas>(rootCanvas.get());
}

void BasePopup::OnDestroy() {
    // Gone without closing: nobody may be left waiting, and the background must not keep taking
    // the touches of the screen below.
    DestroyBackground();
    // A normal close has ended the completion before it destroys the popup, so this default answer
    // (closed is false) goes out only when the popup went some other way. It is skipped when no
    // main loop is current.
    if (!_tcs.IsCompleted() && engine::MainLoop::TryCurrent()) _tcs.TrySetResult(PopupAnswer{});
}

// The base ignores the parameter. The work sits in a static coroutine that gets a handle by value,
// because the coroutine frame would otherwise hold only a bare this across the wait.
engine::Task<void> BasePopup::Open(std::any) {
    return OpenAsync(engine::KeepAlive(*this));
}

engine::Task<void> BasePopup::OpenAsync(engine::Handle<BasePopup> self) {
    self->gameObject().SetActive(true);
    self->AddBackground();
    engine::EventLog::Write("popup_open", {{"popup", self->PopupName()}});
    if (engine::Handle<frame::BaseAnimationElement> animation = self->animationElement)
        co_await UntilEnded(animation->Show());
}

// The flag is set before the closing starts and is not cleared again, so a popup closes once. A
// later call shares the first one's completion instead of fading, logging and destroying twice.
engine::Task<void> BasePopup::Close() {
    if (_closing) return WaitClosed(WaitForCompletion());
    _closing = true;
    return CloseAsync(engine::KeepAlive(*this));
}

// Turns the answer's task into one without a value. It also ends when the popup is destroyed
// halfway, since OnDestroy ends the same completion.
engine::Task<void> BasePopup::WaitClosed(engine::Task<PopupAnswer> completion) {
    co_await completion;
}

engine::Task<void> BasePopup::CloseAsync(engine::Handle<BasePopup> self) {
    self->RemoveBackground();
    if (engine::Handle<frame::BaseAnimationElement> animation = self->animationElement)
        co_await UntilEnded(animation->Hide());
    if (!self) co_return;  // destroyed meanwhile: OnDestroy has ended the completion
    self->gameObject().SetActive(false);
    // Taken while the popup still exists, because ResultFlag reads the popup's own state.
    const PopupAnswer answer{true, self->ResultFlag()};
    std::vector<engine::EventField> fields{{"popup", self->PopupName()}};
    // Kinds without a flag log no result field at all, rather than a false one.
    if (answer.result) fields.emplace_back("result", *answer.result);
    engine::EventLog::Write("popup_close", fields);
    // Must come before the destroy: OnDestroy would otherwise find the completion open and answer
    // "not closed".
    self->_tcs.TrySetResult(answer);
    self->RunPopupDestroy();
}

void BasePopup::AddBackground() {
    if (!_rootCanvas) throw engine::MissingReference("The popup " + PopupName() + " has no root canvas.");
    // Opened again (OpenCurrentPopup): one background only.
    DestroyBackground();

    engine::GameObject& canvas = _rootCanvas->gameObject();
    auto background = scene().CreateGameObject("PopupBackground", &canvas);
    auto image = background->AddComponent<engine::Image>();
    image->SetColor(backgroundColor);
    auto group = background->AddComponent<engine::CanvasGroup>();
    // Starts invisible and fades the group, leaving the image's own alpha alone. The two multiply:
    // with the default 0.6, halfway through the fade the background shows at 0.3.
    group->SetAlpha(0.f);
    engine::Tweens::Fade(group, 1.f, bgShowHideTime);

    // Covers the whole canvas, also when the screen size changes later.
    auto& rect = background->rectTransform();
    rect.SetLocalScale({1.f, 1.f, 1.f});
    rect.StretchToParent();
    // Directly beneath the popup, above everything opened earlier.
    if (gameObject().parent() == &canvas) background->SetSiblingIndex(gameObject().GetSiblingIndex());
    _popupBackground = background;
}

// Only fades; the object stays until DestroyBackground. The show fade is killed first, as two
// fades would otherwise drive the same alpha when a popup closes early.
void BasePopup::RemoveBackground() {
    if (!_popupBackground) return;
    if (auto group = _popupBackground->GetComponent<engine::CanvasGroup>()) {
        engine::Tweens::Kill(group);
        engine::Tweens::Fade(group, 0.f, bgShowHideTime);
    }
}

void BasePopup::DestroyBackground() {
    if (!_popupBackground) return;
    // A fade still running is cut short.
    if (auto group = _popupBackground->GetComponent<engine::CanvasGroup>()) engine::Tweens::Kill(group);
    scene().Destroy(*_popupBackground);
}

// The background is a child of the canvas and not of the popup, so destroying the popup's object
// does not take it along.
void BasePopup::RunPopupDestroy() {
    DestroyBackground();
    scene().Destroy(gameObject());
}

}  // namespace ui
