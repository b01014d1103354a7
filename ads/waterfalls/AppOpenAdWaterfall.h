#pragma once
#include <memory>

#include "ads/contracts/IAppOpenAd.h"
#include "ads/waterfalls/FullScreenAdWaterfall.h"

namespace ads {

// The app-open ads (the first network only). While an app-open ad shown earlier has not reported
// back, further requests end at once with NotReady.
class AppOpenAdWaterfall final : public FullScreenAdWaterfall<IAppOpenAd>,
                                 public std::enable_shared_from_this<AppOpenAdWaterfall> {
public:
    void ShowAd(AdsCallback callback) override;
    bool IsAppOpenClosed() const { return _isAppOpenClosed; }

private:
    bool _isAppOpenClosed = true;
};

}  // namespace ads
