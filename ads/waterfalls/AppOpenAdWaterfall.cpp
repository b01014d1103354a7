/*
 * Hands an app-open request to a loaded ad and bars further ones with a single flag until it
 * reports.
 */
#include "ads/waterfalls/AppOpenAdWaterfall.h"

namespace ads {

void AppOpenAdWaterfall::ShowAd(AdsCallback callback) {
    auto ad = _isAppOpenClosed ? GetLoadedAd() : nullptr;
    if (!ad) {
        if (callback) callback(AdsResult::NotReady);
        return;
    }
    // Cleared before ShowAd, since an ad that reports inside that call would otherwise leave the
    // flag false for good.
    _isAppOpenClosed = false;
    std::weak_ptr<AppOpenAdWaterfall> weak = weak_from_this();
    ad->ShowAd([weak, callback = std::move(callback)](AdsResult result) {
        struct Reopen {
            std::weak_ptr<AppOpenAdWaterfall> waterfall;
            ~Reopen() {
                if (auto w = waterfall.lock()) w->_isAppOpenClosed = true;
            }
        } reopen{weak};  // also when the callback throws
        if (callback) callback(result);
    });
}

}  // namespace ads
