#pragma once
#include <string>

#include "engine/sdk/VideoAdsTypes.h"

namespace engine::sdk {

// Told, on the main loop, what happens to one show of the second network: start, clicks, then
// either completion (with how it completed) or failure.
class IVideoAdsShowListener {
public:
    virtual ~IVideoAdsShowListener() = default;
    virtual void OnShowFailure(const std::string& placementId, VideoAdsShowError error,
                               const std::string& message) = 0;
    virtual void OnShowStart(const std::string& placementId) = 0;
    virtual void OnShowClick(const std::string& placementId) = 0;
    virtual void OnShowComplete(const std::string& placementId, VideoAdsShowCompletionState state) = 0;
};

}  // namespace engine::sdk
