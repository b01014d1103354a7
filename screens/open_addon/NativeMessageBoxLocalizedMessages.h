#pragma once
// The seven short messages of the install road, as references into the app's string tables,
// resolved in the current language when they are shown. Set on the view template.

#include <optional>

#include "delivery/LoadStatus.h"
#include "engine/localization/LocalizedStringReference.h"

namespace screens {

struct NativeMessageBoxLocalizedMessages {
    engine::LocalizedStringReference MineNotInstalled{"Messages", "MineNotInstalled"};
    engine::LocalizedStringReference NoAccess{"Messages", "NoAccess"};
    engine::LocalizedStringReference DiskIsFull{"Messages", "DiskIsFull"};
    engine::LocalizedStringReference ConnectionError{"Messages", "ConnectionError"};
    engine::LocalizedStringReference FileMissing{"Messages", "FileMissing"};
    engine::LocalizedStringReference InternalError{"Messages", "InternalError"};
    engine::LocalizedStringReference UnknownError{"Messages", "UnknownError"};

    // The message of a failed copy; none for Success, Cancel and InProgress.
    std::optional<engine::LocalizedStringReference> ForLoadStatus(delivery::LoadStatus status) const {
        switch (status) {
            case delivery::LoadStatus::DiskIsFull:
                return DiskIsFull;
            case delivery::LoadStatus::NoAccess:
                return NoAccess;
            case delivery::LoadStatus::InternalError:
                return InternalError;
            case delivery::LoadStatus::ConnectionError:
                return ConnectionError;
            case delivery::LoadStatus::UnknownError:
                return UnknownError;
            default:
                return std::nullopt;
        }
    }
};

}  // namespace screens
