#pragma once
// Covers the screens with the no-connection overlay while the network checker reports no
// connection; its refresh button has the checker ask again at once.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "device/NetworkChecker.h"

namespace device {

class NoInternetOverlaySystem final : public engine::ComponentT<NoInternetOverlaySystem> {
public:
    engine::Ref<engine::GameObject> noInternetCanvas{this, "noInternetCanvas"};
    engine::Ref<engine::Button> refreshButton{this, "refreshButton"};
    engine::Ref<NetworkChecker> networkChecker{this, "networkChecker"};

    void OnNetworkStateChanged(bool isConnected);
    void OnRefreshButtonClicked();
    bool IsShown() const;

    void Awake() override;
    void Start() override;

private:
    void SetShown(bool shown);

    engine::Connections _connections{};
};

}  // namespace device
