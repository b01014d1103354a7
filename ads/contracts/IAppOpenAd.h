#pragma once
#include "ads/contracts/IFullScreenAd.h"

namespace ads {

// An app-open ad, shown when the app returns to the foreground.
class IAppOpenAd : public IFullScreenAd {};

}  // namespace ads
