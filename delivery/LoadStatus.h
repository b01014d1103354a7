#pragma once
// The classified outcome of a file load, shared by every loader and caller.

#include <cstdint>

namespace delivery {

enum class LoadStatus : std::int32_t {
    InProgress = 0,  // a load by this loader is already running; nothing new was started
    Success = 1,
    Cancel = 2,
    DiskIsFull = 3,
    NoAccess = 4,
    InternalError = 5,    // the source is missing or broken, or an argument (a key, a path) was wrong
    ConnectionError = 6,  // the source was unreachable or unreadable
    UnknownError = 7,
};

constexpr const char* LoadStatusName(LoadStatus status) {
    switch (status) {
        case LoadStatus::InProgress:
            return "InProgress";
        case LoadStatus::Success:
            return "Success";
        case LoadStatus::Cancel:
            return "Cancel";
        case LoadStatus::DiskIsFull:
            return "DiskIsFull";
        case LoadStatus::NoAccess:
            return "NoAccess";
        case LoadStatus::InternalError:
            return "InternalError";
        case LoadStatus::ConnectionError:
            return "ConnectionError";
        case LoadStatus::UnknownError:
            return "UnknownError";
    }
    return "UnknownError";
}

}  // namespace delivery
