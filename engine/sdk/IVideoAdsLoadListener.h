#pragma once
#include <string>

#include "engine/sdk/VideoAdsTypes.h"

namespace engine::sdk {

// Told, on the main loop, how one placement load of the second network ended.
class IVideoAdsLoadListener {
public:
    virtual ~IVideoAdsLoadListener() = default;
    virtual void OnAdLoaded(const std::string& placementId) = 0;
    virtual void OnAdFailedToLoad(const std::string& placementId, VideoAdsLoadError error,
                                  const std::string& message) = 0;
};

}  // namespace engine::sdk
