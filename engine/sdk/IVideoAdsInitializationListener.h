#pragma once
#include <string>

#include "engine/sdk/VideoAdsTypes.h"

namespace engine::sdk {

// Told, on the main loop, how the second network's initialisation ended: exactly one of the two.
class IVideoAdsInitializationListener {
public:
    virtual ~IVideoAdsInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(VideoAdsInitializationError error, const std::string& message) = 0;
};

}  // namespace engine::sdk
