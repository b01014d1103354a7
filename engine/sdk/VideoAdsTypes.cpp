/*
 * Turns the three error enums into fixed upper-case text, one ToString overload per enum, chosen
 * by the argument's type. Each overload returns a string literal, so the pointer stays valid for
 * the whole run and must not be freed. The functions keep no state and can be called from any
 * thread.
 */
#include "engine/sdk/VideoAdsTypes.h"

namespace engine::sdk {

const char* ToString(VideoAdsInitializationError error) {
    switch (error) {
        case VideoAdsInitializationError::InternalError:
            return "INTERNAL_ERROR";
        case VideoAdsInitializationError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case VideoAdsInitializationError::AdBlockerDetected:
            return "AD_BLOCKER_DETECTED";
        // Unknown leaves the switch and shares the final return with values outside the enum, such
        // as a cast integer. With no default label, a compiler that checks switches can warn when
        // a new enumerator has no case.
        case VideoAdsInitializationError::Unknown:
            break;
    }
    return "UNKNOWN";
}

const char* ToString(VideoAdsLoadError error) {
    switch (error) {
        case VideoAdsLoadError::Initialize:
            // The text is not always the enumerator's spelling: Initialize gives
            // INITIALIZE_FAILED, so don't derive one from the other.
            return "INITIALIZE_FAILED";
        case VideoAdsLoadError::InternalError:
            return "INTERNAL_ERROR";
        case VideoAdsLoadError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case VideoAdsLoadError::NoFill:
            return "NO_FILL";
        case VideoAdsLoadError::Timeout:
            return "TIMEOUT";
        case VideoAdsLoadError::NoConnection:
            return "NO_CONNECTION";
        case VideoAdsLoadError::Unknown:
            break;
    }
    return "UNKNOWN";
}

const char* ToString(VideoAdsShowError error) {
    switch (error) {
        case VideoAdsShowError::NotInitialized:
            return "NOT_INITIALIZED";
        case VideoAdsShowError::NotReady:
            return "NOT_READY";
        case VideoAdsShowError::VideoPlayerError:
            return "VIDEO_PLAYER_ERROR";
        case VideoAdsShowError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case VideoAdsShowError::NoConnection:
            return "NO_CONNECTION";
        case VideoAdsShowError::AlreadyShowing:
            return "ALREADY_SHOWING";
        case VideoAdsShowError::InternalError:
            return "INTERNAL_ERROR";
        case VideoAdsShowError::Unknown:
            break;
    }
    return "UNKNOWN";
}

}  // namespace engine::sdk
