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
#include "frame/navigation/IBackKeyLayer.h"

namespace device {

class NoInternetOverlaySystem final : public engine::ComponentT<NoInternetOverlaySystem>,
                                      public frame::IBackKeyLayer {
public:
    engine::Ref<engine::GameObject> noInternetCanvas{this, "noInternetCanvas"};
    engine::Ref<engine::Button> refreshButton{this, "refreshButton"};
    engine::Ref<NetworkChecker> networkChecker{this, "networkChecker"};

    void OnNetworkStateChanged(bool isConnected);
    void OnRefreshButtonClicked();
    bool IsShown() const;
    // While it is up the back key goes nowhere: the screens and popups beneath it stay as they are.
    int BackKeyOrder() const override { return OverlayOrder; }
    bool TakeBackKey() override { return IsShown(); }

    void Awake() override;
    void Start() override;

private:
    void SetShown(bool shown);

    engine::Connections _connections{};
};

}  // namespace device
