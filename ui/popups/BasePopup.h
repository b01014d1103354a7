#pragma once
// The base of every popup: a dimming background that fades in beneath the popup and takes the
// touches meant for the screen below, the panel's show/hide animation, and one completion that
// ends with the popup's answer when it has closed.

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/scene/Field.h"
#include "engine/ui/Button.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "frame/ui/BaseAnimationElement.h"
#include "frame/ui/RootCanvas.h"
#include "ui/popups/PopupAnswer.h"

namespace ui {

class BasePopup : public engine::Component {
public:
    // A copy keeps these settings; its background, completion, listeners and closing state are its own.
    // Duration of the background's fade in and out, in game seconds.
    engine::Value<float> bgShowHideTime{this, "bgShowHideTime", 0.25f};
    // The panel's animation; optional (without one, showing and hiding end at once).
    engine::Ref<frame::BaseAnimationElement> animationElement{this, "animationElement"};
    engine::Value<engine::Color> backgroundColor{this, "backgroundColor",
                                                 engine::Color{10.f / 255.f, 10.f / 255.f, 10.f / 255.f, 0.6f}};

    void Inject(engine::IInjector& injector) override;
    void OnDestroy() override;

    // Activates the popup, adds the background and plays the show animation; param is the popup
    // kind's own (most take none).
    virtual engine::Task<void> Open(std::any param);
    // Fades the background out, plays the hide animation, completes the popup and destroys it. A
    // second call while closing only waits for the first.
    virtual engine::Task<void> Close();

    // Ends with the answer once the popup has closed: the same completion for every call, made with
    // the popup, so a caller that asks after the close (a tap before the show animation ended) goes
    // on at once. The answer is taken as the popup closes, with or without a hide animation, so it
    // is there after the popup was destroyed. A popup destroyed without closing (the scene went)
    // answers "not closed".
    engine::Task<PopupAnswer> WaitForCompletion() const { return _tcs.GetTask(); }
    bool IsCompleted() const { return _tcs.IsCompleted(); }
    bool IsClosing() const { return _closing; }

    void AddBackground();
    void RemoveBackground();
    // Destroys the background, then the popup's own object.
    void RunPopupDestroy();

    const engine::Handle<engine::GameObject>& popupBackground() const { return _popupBackground; }
    void SetRootCanvas(engine::Handle<frame::RootCanvas> rootCanvas) { _rootCanvas = std::move(rootCanvas); }

    // The class name, as the event log writes it.
    virtual std::string PopupName() const = 0;
    // The popup's result flag, for kinds that have one.
    virtual std::optional<bool> ResultFlag() const { return std::nullopt; }

protected:
    // Subscribes a handler to one of the popup's buttons for as long as the popup listens.
    void Listen(const engine::Handle<engine::Button>& button, std::function<void()> handler);
    // Drops the popup's own listeners (the buttons' sound players keep theirs).
    void StopListening() { _connections.Clear(); }

    engine::Handle<frame::RootCanvas> _rootCanvas;

private:
    static engine::Task<void> OpenAsync(engine::Handle<BasePopup> self);
    static engine::Task<void> CloseAsync(engine::Handle<BasePopup> self);
    static engine::Task<void> WaitClosed(engine::Task<PopupAnswer> completion);
    void DestroyBackground();

    engine::Handle<engine::GameObject> _popupBackground{};
    engine::CompletionSource<PopupAnswer> _tcs{};
    bool _closing{};
    engine::Connections _connections{};
};

}  // namespace ui
