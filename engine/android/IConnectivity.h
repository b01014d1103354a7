#pragma once
// Whether the device has a network connection now (Wi-Fi or mobile data).

namespace engine::android {

class IConnectivity {
public:
    virtual ~IConnectivity() = default;
    // A quick query, asked on the main thread once per poll.
    virtual bool IsConnected() = 0;
};

}  // namespace engine::android
