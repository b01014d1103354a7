/*
 * Shows the toast first and logs second, so a toast that throws leaves no log line.
 */
#include "device/NativeMessageBoxWrapper.h"

#include "engine/core/Log.h"

namespace device {

NativeMessageBoxWrapper::NativeMessageBoxWrapper(std::shared_ptr<engine::android::IToaster> toaster)
    : _toaster(std::move(toaster)) {}

void NativeMessageBoxWrapper::Show(const std::string& message) {
    _toaster->ShowToast(message);
    engine::Log::Info(message);
}

}  // namespace device
