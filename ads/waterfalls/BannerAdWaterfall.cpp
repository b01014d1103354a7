/*
 * Gives the screen to whichever banner loads first and hides those that load later. Show and Hide
 * record the wish in _isShow and pass it to that banner if there is one.
 */
#include "ads/waterfalls/BannerAdWaterfall.h"

#include <algorithm>

namespace ads {

void BannerAdWaterfall::AddLastToWaterfall(std::shared_ptr<IBannerAd> banner) {
    if (!banner) return;
    IBannerAd* key = banner.get();
    // Keyed by address, because OnLoadedBanner receives only a reference and must find the entry
    // to erase.
    _subscriptions[key] =
        banner->OnLoadedEvent().Subscribe([this](IBannerAd& loaded) { OnLoadedBanner(loaded); });
    _bannerAds.push_back(std::move(banner));
}

void BannerAdWaterfall::OnLoadedBanner(IBannerAd& loadedBanner) {
    _subscriptions.erase(&loadedBanner);
    if (_firstLoadedBanner) {
        loadedBanner.Hide();
        return;
    }
    auto it = std::find_if(_bannerAds.begin(), _bannerAds.end(),
                           [&](const std::shared_ptr<IBannerAd>& b) { return b.get() == &loadedBanner; });
    if (it == _bannerAds.end()) return;
    _firstLoadedBanner = *it;
    // Applies a wish made before anything had loaded: Show followed by a load displays the banner
    // at once.
    if (_isShow)
        _firstLoadedBanner->Show();
    else
        _firstLoadedBanner->Hide();
}

void BannerAdWaterfall::Show() {
    _isShow = true;
    if (_firstLoadedBanner) _firstLoadedBanner->Show();
}

void BannerAdWaterfall::Hide() {
    _isShow = false;
    if (_firstLoadedBanner) _firstLoadedBanner->Hide();
}

}  // namespace ads
