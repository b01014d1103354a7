#pragma once
// What the device stand-ins draw over the app, on a canvas above everything (full-screen ads too, as
// a device's toasts are): toasts near the bottom, one at a time for ToastSeconds of real time each,
// in the order they came; and the share sheet with the shared text and a close button
// (`shareCloseButton`). Without a scene the toasts wait in the queue. Main thread only.

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/MainLoop.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace engine::android {

class DeviceOverlayHost {
public:
    static constexpr int SortingOrder = 30100;
    static constexpr double ToastSeconds = 2.0;

    DeviceOverlayHost() = default;
    ~DeviceOverlayHost();
    DeviceOverlayHost(const DeviceOverlayHost&) = delete;
    DeviceOverlayHost& operator=(const DeviceOverlayHost&) = delete;

    static std::shared_ptr<DeviceOverlayHost> Shared();

    // Draws into the scene from now on, timing toasts on the loop's real clock.
    void AttachScene(Scene& scene, MainLoop& loop);
    bool HasScene() const;

    void EnqueueToast(const std::string& text);
    // The toast on the screen now, and how many wait behind it.
    std::optional<std::string> CurrentToast() const;
    std::size_t WaitingToasts() const { return _waiting.size(); }

    void ShowShareSheet(const std::string& text);
    bool IsShareSheetOpen() const;
    void CloseShareSheet();

private:
    void ShowNextToast();
    void Detach();

    Handle<GameObject> _root;
    MainLoop* _loop = nullptr;
    std::deque<std::string> _waiting;
    std::optional<std::string> _current;
    Handle<GameObject> _toastView;
    TimerId _toastTimer = 0;
    Handle<GameObject> _shareSheet;
};

}  // namespace engine::android
