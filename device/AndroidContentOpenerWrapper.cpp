/*
 * Passes a file path on to the platform's content opener, if there is one.
 */
#include "device/AndroidContentOpenerWrapper.h"

#include "engine/core/Errors.h"

namespace device {

AndroidContentOpenerWrapper::AndroidContentOpenerWrapper(
    std::shared_ptr<engine::android::IContentOpener> opener)
    : _opener(std::move(opener)) {}

void AndroidContentOpenerWrapper::OpenContent(const std::string& filePath) {
    // A null opener is accepted at construction and surfaces here, as the exception AddonOpener
    // answers with NotSupported.
    if (!_opener) throw engine::NotSupported("This platform has no content opener.");
    _opener->OpenContent(filePath);
}

}  // namespace device
