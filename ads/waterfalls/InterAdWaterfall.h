#pragma once
#include "ads/contracts/IInterAd.h"
#include "ads/waterfalls/FullScreenAdWaterfall.h"

namespace ads {

// The interstitials of both networks, first network first.
class InterAdWaterfall final : public FullScreenAdWaterfall<IInterAd> {};

}  // namespace ads
