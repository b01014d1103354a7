/*
 * Declares the enums and callback pair that the SDK class passes to its callers, plus the
 * error-to-text functions.
 */
#pragma once
// Value types of the second ad network's stand-in API.

#include <functional>
#include <string>

namespace engine::sdk {

// Unknown comes first in the error enums, so a value-initialised error reads as Unknown.
enum class VideoAdsInitializationError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
enum class VideoAdsLoadError {
    Unknown,
    Initialize,
    InternalError,
    InvalidArgument,
    NoFill,
    Timeout,
    NoConnection
};
enum class VideoAdsShowError {
    Unknown,
    NotInitialized,
    NotReady,
    VideoPlayerError,
    InvalidArgument,
    NoConnection,
    AlreadyShowing,
    InternalError
};
// Here zero is Skipped, not Unknown, so a value-initialised state reads as a skipped ad.
enum class VideoAdsShowCompletionState { Skipped, Completed, Unknown };
enum class VideoAdsBannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    Center
};

const char* ToString(VideoAdsInitializationError error);
const char* ToString(VideoAdsLoadError error);
const char* ToString(VideoAdsShowError error);

struct VideoAdsBannerLoadOptions {
    // Either callback may be left empty; calling an empty std::function throws
    // std::bad_function_call, so test it first.
    std::function<void()> loadCallback;
    std::function<void(VideoAdsLoadError error, const std::string& message)> errorCallback;
};

}  // namespace engine::sdk
