/*
 * Keeps one banner view and loads it with retries. LoadAd creates a hidden view and subscribes to
 * its events, which are posted to the main loop. There a success raises the loaded event, while a
 * failure either ends loading on no fill or schedules another LoadAd after a back-off. Show and
 * Hide act on the current view and do nothing when there is none.
 */
#include "ads/admob/BannerAd.h"

#include "ads/admob/AdmobController.h"
#include "ads/admob/MainLoopHandoff.h"
#include "engine/core/Log.h"
#include "engine/sdk/AdmobBannerView.h"
#include "engine/sdk/AdmobSdk.h"

namespace ads::admob {

using engine::sdk::AdmobError;

BannerAd::BannerAd(std::string adId, std::weak_ptr<AdmobController> admobController)
    : _adId(std::move(adId)), _admobController(std::move(admobController)) {}

void BannerAd::LoadAd() {
    if (_bannerAd) {
        _bannerAd->Destroy();
        _bannerAd.reset();
    }
    auto owner = _admobController.lock();
    if (_adId.empty() || !owner || !owner->IsInitialized() || _isLoading || _isRecieveNoFill) return;
    _isLoading = true;
    _bannerAd = owner->Sdk().CreateBannerView(_adId, engine::sdk::AdmobAdSize::Banner,
                                              engine::sdk::AdmobAdPosition::Bottom);
    // The view stays hidden until the waterfall decides whether this banner is the one on screen.
    _bannerAd->Hide();
    // Both captures are weak: the view holds these handlers, so a strong pointer to it would keep
    // it alive through itself.
    std::weak_ptr<BannerAd> weak = weak_from_this();
    std::weak_ptr<engine::sdk::AdmobBannerView> view = _bannerAd;
    _loadedSubscription = _bannerAd->OnBannerAdLoaded().Subscribe([weak, view] {
        // A view replaced by a later LoadAd no longer equals _bannerAd, so its queued event is
        // ignored.
        PostToMainLoop(weak, [view](BannerAd& self) {
            if (view.lock() == self._bannerAd) self.OnLoaded();
        });
    });
    _bannerAd->OnBannerAdLoadFailed().Subscribe([weak, view](const AdmobError& error) {
        PostToMainLoop(weak, [view, error](BannerAd& self) {
            if (view.lock() == self._bannerAd) self.OnFailedToLoad(error);
        });
    }).Release();
    _bannerAd->LoadAd({});
}

void BannerAd::OnLoaded() {
    _isLoading = false;
    _retryDelayer.Reset();
    // Later refreshes of the view raise nothing.
    _loadedSubscription.Disconnect();
    _onLoadedEvent.Invoke(*this);
}

void BannerAd::OnFailedToLoad(const AdmobError& error) {
    _isLoading = false;
    engine::Log::Info("Admob banner ad LoadAdError message is " + error.message);
    if (error.code == AdmobError::NoFill) {
        _isRecieveNoFill = true;
        return;
    }
    LoadAfterBackOff(weak_from_this(), _retryDelayer.Wait()).Forget();
}

// Static with a weak pointer, so a pending retry does not keep the banner alive.
engine::Task<void> BannerAd::LoadAfterBackOff(std::weak_ptr<BannerAd> weak, engine::Task<void> wait) {
    co_await wait;
    if (auto self = weak.lock()) self->LoadAd();
}

void BannerAd::Show() {
    if (_bannerAd) _bannerAd->Show();
}

void BannerAd::Hide() {
    if (_bannerAd) _bannerAd->Hide();
}

}  // namespace ads::admob
