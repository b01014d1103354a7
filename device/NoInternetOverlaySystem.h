#pragma once
// Covers the screens with the no-connection overlay while the network checker reports no
// connection; its refresh button asks again at once.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "device/NetworkChecker.h"

namespace device {

class NoInternetOverlaySystem final : public engine::ComponentT<NoInternetOverlaySystem> {
public:
    NoInternetOverlaySystem() = default;
    NoInternetOverlaySystem(const NoInternetOverlaySystem& other);

    engine::Handle<engine::GameObject> noInternetCanvas;
    engine::Handle<engine::Button> refreshButton;
    engine::Handle<NetworkChecker> networkChecker;

    void OnNetworkStateChanged(bool isConnected);
    void OnRefreshButtonClicked();
    bool IsShown() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

private:
    void SetShown(bool shown);

    engine::SubscriptionId _stateSubscription = 0;
    engine::SubscriptionId _refreshSubscription = 0;
};

}  // namespace device
