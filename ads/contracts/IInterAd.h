#pragma once
#include "ads/contracts/IFullScreenAd.h"

namespace ads {

// An interstitial ad.
class IInterAd : public IFullScreenAd {};

}  // namespace ads
