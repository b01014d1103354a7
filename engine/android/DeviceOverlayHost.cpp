/*
 * Runs a toast queue and a share sheet under one root object in the attached scene. EnqueueToast
 * starts the chain when nothing is showing, and each toast sets a timer that removes it and brings
 * up the next until the queue is empty. AttachScene moves the chain to another scene. Views are
 * held by handles, since a scene can destroy them on its own.
 */
#include "engine/android/DeviceOverlayHost.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/AdOverlayWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::android {
namespace {
using Widgets = sdk::AdOverlayWidgets;
constexpr Color kToastBack{0.16f, 0.16f, 0.18f, 0.92f};
constexpr Color kToastInk{1.f, 1.f, 1.f, 1.f};
constexpr Color kSheetDim{0.f, 0.f, 0.f, 0.45f};
constexpr Color kSheetSurface{1.f, 1.f, 1.f, 1.f};
constexpr Color kSheetInk{0.13f, 0.13f, 0.15f, 1.f};
constexpr Color kSheetMuted{0.4f, 0.4f, 0.45f, 1.f};
constexpr Color kSheetAccent{0.10f, 0.45f, 0.91f, 1.f};

// A view that went with its scene yields null here and is only forgotten, so calling this twice or
// on an empty handle does no harm.
void DestroyView(Handle<GameObject>& view) {
    if (auto* object = view.TryGet()) object->scene().Destroy(*object);
    view = {};
}
}  // namespace

DeviceOverlayHost::~DeviceOverlayHost() {
    // The pending timer's callback holds this, so it must be cancelled before the object goes.
    Detach();
}

std::shared_ptr<DeviceOverlayHost> DeviceOverlayHost::Shared() {
    static auto host = std::make_shared<DeviceOverlayHost>();
    return host;
}

void DeviceOverlayHost::Detach() {
    if (_loop && _toastTimer) _loop->CancelTimer(_toastTimer);
    _toastTimer = 0;
}

void DeviceOverlayHost::AttachScene(Scene& scene, MainLoop& loop) {
    // Attaching again to the scene that still holds the root changes nothing, not even the loop.
    if (auto* root = _root.TryGet(); root && &root->scene() == &scene) return;
    // Must come before _loop is replaced, because the timer id belongs to the old loop.
    Detach();
    // Kept as a plain pointer and used again by later toasts and by Detach, so the loop must
    // outlive its use here.
    _loop = &loop;
    _root = scene.CreateGameObject("DeviceStandInOverlay");
    _root->AddComponent<Canvas>()->SetSortingOrder(SortingOrder);
    _root->AddComponent<CanvasScaler>();
    // A toast that was up in another scene starts again here.
    if (_current) _waiting.push_front(*_current);
    _current.reset();
    _toastView = {};
    _shareSheet = {};
    ShowNextToast();
}

bool DeviceOverlayHost::HasScene() const {
    return static_cast<bool>(_root);
}

void DeviceOverlayHost::EnqueueToast(const std::string& text) {
    _waiting.push_back(text);
    // While a toast is up its timer will fetch this one; calling ShowNextToast now would cut the
    // current toast short.
    if (!_current) ShowNextToast();
}

std::optional<std::string> DeviceOverlayHost::CurrentToast() const {
    return _current;
}

void DeviceOverlayHost::ShowNextToast() {
    DestroyView(_toastView);
    // Cleared before the early return, so that after the last toast, or without a scene,
    // EnqueueToast sees that nothing is showing and tries again.
    _current.reset();
    auto* root = _root.TryGet();
    if (!root || !_loop || _waiting.empty()) return;
    _current = _waiting.front();
    _waiting.pop_front();

    auto panel = Widgets::Panel(*root, "Toast", kToastBack, 40.f);
    // Keeps the toast from catching touches meant for the app beneath it.
    panel->SetRaycastTarget(false);
    auto& rt = panel->rectTransform();
    rt.SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
    rt.SetPivot({0.5f, 0.f});
    rt.SetSizeDelta({900.f, 150.f});
    // Above the banner strip, as the system places toasts above the navigation bar.
    rt.SetAnchoredPosition({0.f, 230.f});
    auto label = Widgets::Label(panel->gameObject(), "Text", *_current, 38, kToastInk);
    Widgets::Place(label->gameObject(), {0.f, 0.f}, {1.f, 1.f}, 24.f);
    _toastView = Handle<GameObject>(&panel->gameObject());
    // The clock gives an absolute due time: a toast shown at 10.0 ends at 12.0. Real time is used
    // so that toasts do not depend on game time.
    _toastTimer = _loop->AddTimer(ClockKind::Real, _loop->RealClock().Time() + ToastSeconds, [this] {
        // This timer is spent, so its id is cleared first; if the queue is empty no new id
        // replaces it, and Detach would otherwise cancel an old one.
        _toastTimer = 0;
        ShowNextToast();
    });
}

void DeviceOverlayHost::ShowShareSheet(const std::string& text) {
    // Closes any earlier sheet, so at most one is open. Without a scene the text is not kept for
    // later, unlike a toast.
    CloseShareSheet();
    auto* root = _root.TryGet();
    if (!root) return;
    auto dim = Widgets::Panel(*root, "ShareSheet", kSheetDim, 0.f);
    GameObject& sheet = dim->gameObject();
    sheet.rectTransform().StretchToParent();
    auto card = Widgets::Panel(sheet, "Panel", kSheetSurface, 36.f);
    auto& rt = card->rectTransform();
    rt.SetAnchors({0.f, 0.f}, {1.f, 0.f});
    rt.SetPivot({0.5f, 0.f});
    // With both vertical anchors at the bottom edge, the offsets 24 and 564 make a card 540 high,
    // with a margin of 24 at the sides and below.
    rt.SetOffsetMin({24.f, 24.f});
    rt.SetOffsetMax({-24.f, 564.f});
    GameObject& panel = card->gameObject();
    auto title = Widgets::Label(panel, "Title", "Share", 52, kSheetInk, TextAnchor::MiddleLeft);
    title->SetFontStyle(Text::FontStyleKind::Bold);
    Widgets::Place(title->gameObject(), {0.f, 0.76f}, {1.f, 1.f}, 0.f);
    title->rectTransform().SetOffsetMin({40.f, 0.f});
    title->rectTransform().SetOffsetMax({-40.f, -16.f});
    auto body = Widgets::Label(panel, "shareText", text, 36, kSheetMuted, TextAnchor::UpperLeft);
    Widgets::Place(body->gameObject(), {0.f, 0.38f}, {1.f, 0.78f}, 40.f);
    auto note =
        Widgets::Label(panel, "Note", "Copied to the clipboard", 30, kSheetMuted, TextAnchor::MiddleLeft);
    Widgets::Place(note->gameObject(), {0.f, 0.26f}, {1.f, 0.4f}, 40.f);
    auto close = Widgets::TextButton(panel, "shareCloseButton", "Close", kSheetAccent, kSheetSurface);
    Widgets::Place(close->gameObject(), {0.f, 0.f}, {1.f, 0.26f}, 24.f);
    // The handler goes with the button.
    close->onClick().Subscribe([this] { CloseShareSheet(); }).Release();
    _shareSheet = Handle<GameObject>(&sheet);
}

bool DeviceOverlayHost::IsShareSheetOpen() const {
    // Asks for the live object, so a sheet destroyed together with its scene counts as closed.
    return static_cast<bool>(_shareSheet.TryGet());
}

void DeviceOverlayHost::CloseShareSheet() {
    DestroyView(_shareSheet);
}

}  // namespace engine::android
