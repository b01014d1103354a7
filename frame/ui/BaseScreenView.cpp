/*
 * Shows and hides a screen view and holds the widget subscriptions made for it. Show and Hide hand
 * a handle to static coroutines, which activate the view before its show animation and deactivate
 * it only after the hide animation has ended. Both switch through SetActive, so the canvas group
 * and the object's activity change together.
 */
#include "frame/ui/BaseScreenView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/KeepAlive.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "frame/ui/BaseAnimationElement.h"

namespace frame {

void BaseScreenView::Awake() {
    _canvasGroup = gameObject().GetOrAddComponent<engine::CanvasGroup>();
}

engine::CanvasGroup& BaseScreenView::canvasGroup() {
    // Looked up on demand as well, so SetActive also works when Awake has not filled the handle
    // yet.
    if (!_canvasGroup) _canvasGroup = gameObject().GetOrAddComponent<engine::CanvasGroup>();
    return *_canvasGroup;
}

namespace {
template <class T>
bool IsWiredWidget(const engine::Widget<T>& widget) {
    const T* found = widget.TryGet();
    if (!found) return false;
    // The check is made once, at the Listen call: an optional widget whose object is activated
    // later stays without this handler.
    return widget.need() == engine::Required || found->gameObject().activeSelf();
}
}  // namespace

void BaseScreenView::Listen(const engine::Widget<engine::Button>& button, std::function<void()> handler) {
    if (IsWiredWidget(button)) _connections.Add(button->onClick().Subscribe(std::move(handler)));
}

void BaseScreenView::Listen(const engine::Widget<engine::Toggle>& toggle, std::function<void(bool)> handler) {
    if (IsWiredWidget(toggle)) _connections.Add(toggle->onValueChanged().Subscribe(std::move(handler)));
}

void BaseScreenView::SetActive(bool isActive) {
    auto& group = canvasGroup();
    group.SetAlpha(isActive ? 1.f : 0.f);
    group.SetBlocksRaycasts(isActive);
    group.SetInteractable(isActive);
    gameObject().SetActive(isActive);
}

void BaseScreenView::HideInstantly() {
    gameObject().SetActive(false);
}

engine::Task<void> BaseScreenView::Show() {
    return ShowAsync(engine::KeepAlive(*this));
}
engine::Task<void> BaseScreenView::Hide() {
    return HideAsync(engine::KeepAlive(*this));
}

engine::Task<void> BaseScreenView::ShowAsync(engine::Handle<BaseScreenView> self) {
    self->SetActive(true);
    self->rectTransform().StretchToParent();
    if (engine::Handle<BaseAnimationElement> animation = self->animationElement) co_await animation->Show();
}

engine::Task<void> BaseScreenView::HideAsync(engine::Handle<BaseScreenView> self) {
    // Awaited before the deactivation: an animation element under this object would otherwise be
    // disabled, and its OnDisable kills the running sequence.
    if (engine::Handle<BaseAnimationElement> animation = self->animationElement) co_await animation->Hide();
    self->SetActive(false);  // a view destroyed meanwhile ends this task with MissingReference
}

void BaseScreenView::Dispose() {
    RemoveEventListeners();
    scene().Destroy(gameObject());
}

}  // namespace frame
