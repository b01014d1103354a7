#pragma once
// The desktop stand-in of toasts: drawn by the device overlay, reported as "toast".

#include <memory>

#include "engine/android/DeviceOverlayHost.h"
#include "engine/android/IToaster.h"

namespace engine::android {

class DesktopToaster final : public IToaster {
public:
    explicit DesktopToaster(std::shared_ptr<DeviceOverlayHost> host = DeviceOverlayHost::Shared());
    void ShowToast(const std::string& text) override;

private:
    std::shared_ptr<DeviceOverlayHost> _host;
};

}  // namespace engine::android
