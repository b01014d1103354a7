#pragma once
// The content-opener plugin as the app calls it: OpenContent(activity, filePath) on its class.
// A normal return means the file was handed over; failures raise AndroidError (a message with
// "ActivityNotFoundException" when no app takes the file).

#include <memory>
#include <string>

#include "engine/android/IContentOpener.h"

namespace device {

class AndroidContentOpenerWrapper {
public:
    explicit AndroidContentOpenerWrapper(std::shared_ptr<engine::android::IContentOpener> opener);

    void OpenContent(const std::string& filePath);

private:
    std::shared_ptr<engine::android::IContentOpener> _opener;
};

}  // namespace device
