#pragma once
#include <list>
#include <map>
#include <memory>

#include "ads/contracts/IBannerAd.h"

namespace ads {

// The banners of both networks. The one that loads first is the banner of the app: it follows Show
// and Hide (also those made before it loaded). A banner that loads after it stays hidden, so only
// one banner is ever on the screen.
class BannerAdWaterfall final {
public:
    BannerAdWaterfall() = default;
    BannerAdWaterfall(const BannerAdWaterfall&) = delete;
    BannerAdWaterfall& operator=(const BannerAdWaterfall&) = delete;

    void AddLastToWaterfall(std::shared_ptr<IBannerAd> banner);
    void OnLoadedBanner(IBannerAd& loadedBanner);
    void Show();
    void Hide();

    const std::shared_ptr<IBannerAd>& FirstLoadedBanner() const { return _firstLoadedBanner; }
    bool IsShow() const { return _isShow; }
    const std::list<std::shared_ptr<IBannerAd>>& Banners() const { return _bannerAds; }

private:
    std::list<std::shared_ptr<IBannerAd>> _bannerAds;
    std::shared_ptr<IBannerAd> _firstLoadedBanner;
    bool _isShow = true;
    std::map<IBannerAd*, engine::Connection> _subscriptions;
};

}  // namespace ads
