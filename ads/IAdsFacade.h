#pragma once
// What popups and screens ask of the ads facade. The app binds AdsControllerFacade (the real
// facade's static instance); tests bind a fake that answers when they say so.

#include "ads/contracts/AdsResult.h"

namespace ads {

class IAdsFacade {
public:
    virtual ~IAdsFacade() = default;
    // Each calls the callback exactly once, with any result.
    virtual void ShowInterAd(ads::AdsCallback callback) = 0;
    virtual void ShowRewardAd(ads::AdsCallback callback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace ads
