/*
 * Ties each component type to a string name in the registry; a renamed string would no longer
 * match scenes that use the old one.
 */
#include "device/DeviceComponents.h"

#include "device/NetworkChecker.h"
#include "device/NoInternetOverlaySystem.h"
#include "engine/scene/serialization/ComponentRegistry.h"

namespace device {

void RegisterNetworkComponents(engine::ComponentRegistry& r) {
    r.Register<NetworkChecker>("NetworkChecker");
    r.Register<NoInternetOverlaySystem>("NoInternetOverlaySystem");
}

}  // namespace device
