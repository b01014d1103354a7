#pragma once
// The desktop stand-in of connectivity: connected when any network interface other than loopback is
// up, unless the device settings ("connected") or the automation command `network` say otherwise.
// The automation's word wins over the settings.

#include <functional>
#include <optional>

#include "engine/android/IConnectivity.h"

namespace engine::android {

class DesktopConnectivity final : public IConnectivity {
public:
    using HostProbe = std::function<bool()>;

    // The probe answers for the host; the default asks its network interfaces.
    explicit DesktopConnectivity(HostProbe probe = HostHasNetwork);
    bool IsConnected() override;

    // The state a script forces; nullopt gives the decision back to the settings and the host.
    static void SetOverride(std::optional<bool> connected);
    static std::optional<bool> Override();

    // Any interface that is up and not loopback.
    static bool HostHasNetwork();

private:
    HostProbe _probe;
};

}  // namespace engine::android
