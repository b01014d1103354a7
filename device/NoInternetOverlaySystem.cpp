#include "device/NoInternetOverlaySystem.h"

#include "engine/core/Log.h"
#include "device/NativeNetworkChecker.h"

namespace device {

void NoInternetOverlaySystem::Awake() {
    SetShown(false);
    if (auto* button = refreshButton.TryGet()) {
        engine::Handle<NoInternetOverlaySystem> self(this);
        _connections.Add(button->onClick().Subscribe([self] {
            if (auto* overlay = self.TryGet()) overlay->OnRefreshButtonClicked();
        }));
    }
}

void NoInternetOverlaySystem::Start() {
    auto* checker = networkChecker.TryGet();
    if (!checker) {
        engine::Log::Error("NetworkChecker is not assigned!");
        return;
    }
    engine::Handle<NoInternetOverlaySystem> self(this);
    _connections.Add(checker->OnNetworkStateChanged().Subscribe([self](bool isConnected) {
        if (auto* overlay = self.TryGet()) overlay->OnNetworkStateChanged(isConnected);
    }));
    // A checker that polled before this frame has already told its state.
    if (checker->HasPolled()) OnNetworkStateChanged(checker->NetworkState());
}

void NoInternetOverlaySystem::OnNetworkStateChanged(bool isConnected) {
    SetShown(!isConnected);
}

void NoInternetOverlaySystem::OnRefreshButtonClicked() {
    // The checker asks now and keeps what it found, so that a connection lost again right after is
    // reported by its next poll instead of being taken for no change (the overlay would stay hidden).
    if (auto* checker = networkChecker.TryGet()) {
        checker->CheckInternetConnection();
        SetShown(!checker->NetworkState());
        return;
    }
    SetShown(!NativeNetworkChecker::IsEnabled());
}

bool NoInternetOverlaySystem::IsShown() const {
    const auto* canvas = noInternetCanvas.TryGet();
    return canvas && canvas->activeSelf();
}

void NoInternetOverlaySystem::SetShown(bool shown) {
    if (auto* canvas = noInternetCanvas.TryGet()) canvas->SetActive(shown);
}

}  // namespace device
