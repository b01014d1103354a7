#pragma once
// Whether the device is connected to a network, asked of the platform's connectivity service at
// once (on the desktop, its stand-in). A query that fails counts as not connected.

#include <functional>

namespace device {

class NativeNetworkChecker {
public:
    NativeNetworkChecker() = delete;

    static bool IsEnabled();

    // Replaces the platform's query (tests); an empty one gives the platform's back.
    using Query = std::function<bool()>;
    static void SetQuery(Query query);
};

}  // namespace device
