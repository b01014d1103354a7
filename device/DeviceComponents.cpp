#include "device/DeviceComponents.h"

#include "device/NetworkChecker.h"
#include "device/NoInternetOverlaySystem.h"
#include "engine/scene/serialization/ComponentRegistry.h"

namespace device {

void RegisterNetworkComponents(engine::ComponentRegistry& r) {
    r.Register<NetworkChecker>("NetworkChecker").Field("_connectionCheckInterval", &NetworkChecker::_connectionCheckInterval);
    r.Register<NoInternetOverlaySystem>("NoInternetOverlaySystem")
        .Field("noInternetCanvas", &NoInternetOverlaySystem::noInternetCanvas)
        .Field("refreshButton", &NoInternetOverlaySystem::refreshButton)
        .Field("networkChecker", &NoInternetOverlaySystem::networkChecker);
}

}  // namespace device
