#pragma once
#include "ads/contracts/AdsResult.h"

namespace ads {

// What the three full-screen formats share. ShowAd ends each request with exactly one call of the
// callback (if present): at once with NotReady when nothing is loaded, otherwise when the ad ends.
class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;
    virtual void ShowAd(AdsCallback callback) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void LoadAd() = 0;
    // The facade stopped waiting for the show on the screen: end it now with Error (the callback still
    // runs once) and load the next ad, so the format does not stay "showing" for the rest of the run.
    virtual void AbandonShow() = 0;
};

}  // namespace ads
