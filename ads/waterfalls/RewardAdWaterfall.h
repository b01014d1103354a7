#pragma once
#include "ads/contracts/IRewardAd.h"
#include "ads/waterfalls/FullScreenAdWaterfall.h"

namespace ads {

// The rewarded ads of both networks, first network first.
class RewardAdWaterfall final : public FullScreenAdWaterfall<IRewardAd> {};

}  // namespace ads
