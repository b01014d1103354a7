#pragma once
// Hands a stored add-on file to the game and classifies how that went. Never raises.

#include <memory>
#include <string>

#include "device/AndroidContentOpenerWrapper.h"
#include "device/OpenAddonResult.h"

namespace device {

class AddonOpener {
public:
    explicit AddonOpener(std::shared_ptr<AndroidContentOpenerWrapper> contentOpener);

    // Deleted without touching the plugin when no file is at the path; NotInstalled (not logged)
    // when no app takes it; NotSupported (not logged) off the platform; Unknown (logged) otherwise.
    OpenAddonResult OpenAddon(const std::string& pathToAddon);

private:
    std::shared_ptr<AndroidContentOpenerWrapper> _contentOpener;
};

}  // namespace device
