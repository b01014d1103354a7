/*
 * Answers from three sources in a fixed order: the process-wide override, the active device
 * settings, then the probe given at construction. The first with an answer wins, so the host is
 * asked only when the other two are unset.
 */
#include "engine/android/DesktopConnectivity.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>

#include "engine/android/DeviceSettings.h"

namespace engine::android {
namespace {
// -1: no override, 0: disconnected, 1: connected.
std::atomic<int>& ConnectivityOverride() {
    static std::atomic<int> state{-1};
    return state;
}
}  // namespace

DesktopConnectivity::DesktopConnectivity(HostProbe probe) : _probe(std::move(probe)) {}

bool DesktopConnectivity::IsConnected() {
    // The test is whether a value is present, not whether it is true: a forced false returns false
    // here and never reaches the settings.
    if (auto forced = Override()) return *forced;
    if (auto configured = DeviceSettings::Active().connected) return *configured;
    return _probe ? _probe() : false;
}

void DesktopConnectivity::SetOverride(std::optional<bool> connected) {
    // Packs the optional into one atomic int: true becomes 1, false 0 and nullopt -1, which
    // Override unpacks.
    ConnectivityOverride() = connected ? (*connected ? 1 : 0) : -1;
}

std::optional<bool> DesktopConnectivity::Override() {
    const int state = ConnectivityOverride();
    if (state < 0) return std::nullopt;
    return state == 1;
}

bool DesktopConnectivity::HostHasNetwork() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* it = list; it && !found; it = it->ifa_next) {
        const unsigned flags = it->ifa_flags;
        // One matching interface is enough and ends the loop; this says nothing about whether the
        // internet can be reached.
        found = (flags & IFF_UP) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return found;
}

}  // namespace engine::android
