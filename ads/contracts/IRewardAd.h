#pragma once
#include "ads/contracts/IFullScreenAd.h"

namespace ads {

// A rewarded ad.
class IRewardAd : public IFullScreenAd {};

}  // namespace ads
