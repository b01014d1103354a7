#pragma once
// Short native messages: a toast of the device, also written to the log.

#include <memory>
#include <string>

#include "engine/android/IToaster.h"

namespace device {

class NativeMessageBoxWrapper {
public:
    explicit NativeMessageBoxWrapper(std::shared_ptr<engine::android::IToaster> toaster);

    // Errors of the platform pass to the caller.
    void Show(const std::string& message);

private:
    std::shared_ptr<engine::android::IToaster> _toaster;
};

}  // namespace device
