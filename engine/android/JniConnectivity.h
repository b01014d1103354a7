#pragma once
// Connectivity through Android's connectivity manager: Wi-Fi first, mobile data when Wi-Fi is not
// connected. A device without network information of a kind counts as not connected on it.

#include <optional>

#include "engine/android/AndroidJavaObject.h"
#include "engine/android/IConnectivity.h"

namespace engine::android {

class JniConnectivity final : public IConnectivity {
public:
    bool IsConnected() override;
    bool IsWifiConnected();
    bool IsMobileConnected();

private:
    // On first use: the activity's connectivity service and the two network type constants.
    void EnsureManager();
    bool IsTypeConnected(int type);

    std::optional<AndroidJavaObject> _connectivityManager;
    int _typeWifiConst = 0;
    int _typeMobileConst = 0;
};

}  // namespace engine::android
