#pragma once
// How handing an add-on file to the game ended.

#include <cstdint>

namespace device {

enum class OpenAddonResult : std::int32_t {
    Success = 0,       // the file was handed to the game
    Deleted = 1,       // the file is no longer at its path
    NotInstalled = 2,  // no app on the device takes the file (the game is not installed)
    NotSupported = 3,  // the platform does not support the operation
    Unknown = 4,       // any other failure
};

constexpr const char* OpenAddonResultName(OpenAddonResult result) {
    switch (result) {
        case OpenAddonResult::Success:
            return "Success";
        case OpenAddonResult::Deleted:
            return "Deleted";
        case OpenAddonResult::NotInstalled:
            return "NotInstalled";
        case OpenAddonResult::NotSupported:
            return "NotSupported";
        case OpenAddonResult::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

}  // namespace device
