#include "device/NoInternetOverlaySystem.h"

#include "engine/core/Log.h"
#include "engine/scene/ReferenceRemap.h"
#include "device/NativeNetworkChecker.h"

namespace device {

NoInternetOverlaySystem::NoInternetOverlaySystem(const NoInternetOverlaySystem& other)
    : ComponentT(other),
      noInternetCanvas(other.noInternetCanvas),
      refreshButton(other.refreshButton),
      networkChecker(other.networkChecker) {}

void NoInternetOverlaySystem::RemapReferences(const engine::ReferenceRemap& remap) {
    remap(noInternetCanvas);
    remap(refreshButton);
    remap(networkChecker);
}

void NoInternetOverlaySystem::Awake() {
    SetShown(false);
    if (auto* button = refreshButton.TryGet()) {
        engine::Handle<NoInternetOverlaySystem> self(this);
        _refreshSubscription = button->onClick().AddListener([self] {
            if (auto* overlay = self.TryGet()) overlay->OnRefreshButtonClicked();
        });
    }
}

void NoInternetOverlaySystem::Start() {
    auto* checker = networkChecker.TryGet();
    if (!checker) {
        engine::Log::Error("NetworkChecker is not assigned!");
        return;
    }
    engine::Handle<NoInternetOverlaySystem> self(this);
    _stateSubscription = checker->OnNetworkStateChanged().Subscribe([self](bool isConnected) {
        if (auto* overlay = self.TryGet()) overlay->OnNetworkStateChanged(isConnected);
    });
    // A checker that polled before this frame has already told its state.
    if (checker->HasPolled()) OnNetworkStateChanged(checker->NetworkState());
}

void NoInternetOverlaySystem::OnDestroy() {
    if (auto* checker = networkChecker.TryGet(); checker && _stateSubscription)
        checker->OnNetworkStateChanged().Unsubscribe(_stateSubscription);
    if (auto* button = refreshButton.TryGet(); button && _refreshSubscription)
        button->onClick().RemoveListener(_refreshSubscription);
    _stateSubscription = _refreshSubscription = 0;
}

void NoInternetOverlaySystem::OnNetworkStateChanged(bool isConnected) {
    SetShown(!isConnected);
}

void NoInternetOverlaySystem::OnRefreshButtonClicked() {
    // The checker's own state stays: its next poll reports only a change from what it last saw.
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
