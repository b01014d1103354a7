#pragma once
#include <functional>

namespace ads {

// The outcome of one show request, passed to the caller's callback exactly once.
enum class AdsResult {
    Watched = 0,     // shown and ended normally (closed, reward earned, show completed)
    NotWatched = 1,  // a rewarded ad closed before its reward
    NotReady = 2,    // nothing shown: gate closed, nothing loaded, or the network refused
    Error = 3,       // the network failed to display the ad it had loaded
};

const char* ToString(AdsResult result);

// A show request's callback; it may be empty.
using AdsCallback = std::function<void(AdsResult)>;

}  // namespace ads
