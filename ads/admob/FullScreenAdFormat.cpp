/*
 * Runs the load, show and report cycle for one full-screen ad at a time. Load sends a request
 * whose answer reaches AdCallback on the main loop; that stores the ad or starts a retry. Show
 * keeps the caller's callback until a close, a display failure or Abandon passes a result to
 * OnAdResult, after which the next load starts. The flags _isLoading and _isShowing keep requests
 * and shows from overlapping, and are changed on the main loop.
 */
#include "ads/admob/FullScreenAdFormat.h"

#include "ads/admob/AdmobController.h"
#include "ads/admob/MainLoopHandoff.h"
#include "engine/core/Log.h"
#include "engine/sdk/AdmobFullScreenAd.h"
#include "engine/sdk/AdmobSdk.h"

namespace ads::admob {

using engine::sdk::AdmobError;
using engine::sdk::AdmobFullScreenAd;

FullScreenAdFormat::FullScreenAdFormat(Kind kind, std::string adId,
                                       std::weak_ptr<AdmobController> admobController)
    : _kind(kind), _adId(std::move(adId)), _admobController(std::move(admobController)) {}

const char* FullScreenAdFormat::LogName() const {
    switch (_kind) {
        case Kind::Interstitial:
            return "inter";
        case Kind::Rewarded:
            return "reward";
        case Kind::AppOpen:
            return "app open";
    }
    return "";
}

// Discards an ad that is ready but not showing and requests a new one. Nothing is requested with
// an empty identifier, before the controller is initialized, during another load or after no fill.
void FullScreenAdFormat::Load() {
    // The ad on the screen is kept until it reports back; the next one is requested then.
    if (_isShowing) return;
    if (_ad) {
        _ad->Destroy();
        _ad.reset();
    }
    auto owner = _admobController.lock();
    if (_adId.empty() || !owner || !owner->IsInitialized() || _isLoading || _isRecieveNoFill) return;
    _isLoading = true;

    std::weak_ptr<FullScreenAdFormat> weak = weak_from_this();
    // One handler serves the three kinds, since they all answer with the same ad type. It holds
    // the format weakly, so an outstanding request does not extend its life.
    auto handler = [weak](std::shared_ptr<AdmobFullScreenAd> ad, std::optional<AdmobError> error) {
        PostToMainLoop(weak, [ad, error](FullScreenAdFormat& self) { self.AdCallback(ad, error); });
    };
    auto& sdk = owner->Sdk();
    switch (_kind) {
        case Kind::Interstitial:
            sdk.LoadInterstitialAd(_adId, {}, handler);
            break;
        case Kind::Rewarded:
            sdk.LoadRewardedAd(_adId, {}, handler);
            break;
        case Kind::AppOpen:
            sdk.LoadAppOpenAd(_adId, {}, handler);
            break;
    }
}

void FullScreenAdFormat::AdCallback(std::shared_ptr<AdmobFullScreenAd> ad, std::optional<AdmobError> error) {
    _isLoading = false;
    // A null ad without an error is treated as an internal error, so it takes the back-off path
    // and not the no-fill one. An ad that arrives together with an error is destroyed, not stored.
    if (!ad || error) {
        OnFailedToLoad(error.value_or(AdmobError{AdmobError::InternalError, "The load answered no ad."}));
        if (ad) ad->Destroy();
        return;
    }
    OnLoaded(std::move(ad));
}

void FullScreenAdFormat::OnLoaded(std::shared_ptr<AdmobFullScreenAd> ad) {
    _retryDelayer.Reset();
    _ad = ad;
    std::weak_ptr<FullScreenAdFormat> weak = weak_from_this();
    std::weak_ptr<AdmobFullScreenAd> weakAd = ad;
    // Events of an ad that has since been replaced are dropped.
    auto isCurrent = [weakAd](const FullScreenAdFormat& self) {
        auto current = weakAd.lock();
        return current && current == self._ad;
    };
    ad->OnAdFullScreenContentClosed().Subscribe([weak, isCurrent] {
        PostToMainLoop(weak, [isCurrent](FullScreenAdFormat& self) {
            if (isCurrent(self)) self.OnClosed();
        });
    }).Release();
    ad->OnAdFullScreenContentFailed().Subscribe([weak, isCurrent](const AdmobError& error) {
        PostToMainLoop(weak, [isCurrent, error](FullScreenAdFormat& self) {
            if (isCurrent(self)) self.OnFailedToDisplay(error);
        });
    }).Release();
}

void FullScreenAdFormat::OnFailedToLoad(const AdmobError& error) {
    engine::Log::Info(std::string("Admob ") + LogName() + " ad LoadAdError message is " + error.message);
    if (error.code == AdmobError::NoFill) {
        _isRecieveNoFill = true;  // this format never loads again in this run
        return;
    }
    LoadAfterBackOff(weak_from_this(), _retryDelayer.Wait()).Forget();
}

// The coroutine keeps only a weak pointer while it waits; if the format is gone by then, the retry
// ends without loading.
engine::Task<void> FullScreenAdFormat::LoadAfterBackOff(std::weak_ptr<FullScreenAdFormat> weak,
                                                        engine::Task<void> wait) {
    co_await wait;
    if (auto self = weak.lock()) self->Load();
}

bool FullScreenAdFormat::Loaded() const {
    return _ad && _ad->CanShowAd();
}

void FullScreenAdFormat::Show(AdsCallback callback) {
    if (_isShowing) {
        // The ad on the screen keeps its own request; this one cannot be served.
        if (callback) callback(AdsResult::NotReady);
        return;
    }
    // Stored before the readiness check so that NotReady also goes out through OnAdResult, which
    // clears the callback again.
    _callback = std::move(callback);
    if (!Loaded()) {
        OnAdResult(AdsResult::NotReady);
        return;
    }
    _isShowing = true;
    // Cleared for each show, so a reward from an earlier ad cannot count for this one.
    _rewardEarned = false;
    if (_kind == Kind::Rewarded) {
        std::weak_ptr<FullScreenAdFormat> weak = weak_from_this();
        _ad->Show([weak](const engine::sdk::AdmobReward& reward) {
            PostToMainLoop(weak, [reward](FullScreenAdFormat& self) { self.HandleUserEarnedReward(reward); });
        });
    } else {
        _ad->Show();
    }
}

void FullScreenAdFormat::HandleUserEarnedReward(const engine::sdk::AdmobReward&) {
    // The ad is still on the screen: the result is reported when it closes.
    if (_isShowing) _rewardEarned = true;
}

// The flag and the stored callback are cleared before the call, so the callback may start another
// request without its new callback being wiped afterwards.
void FullScreenAdFormat::OnAdResult(AdsResult result) {
    _isShowing = false;
    auto callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback(result);
}

void FullScreenAdFormat::Abandon() {
    if (!_isShowing) return;
    // The ad that never answered is dropped with its overlay; its late events are then ignored.
    if (_ad) {
        _ad->Destroy();
        _ad.reset();
    }
    // The result goes out before Load because OnAdResult clears _isShowing, and Load returns at
    // once while that is set.
    OnAdResult(AdsResult::Error);
    Load();
}

void FullScreenAdFormat::OnClosed() {
    // Only the rewarded kind needs a reward: closed without one it gives NotWatched, while a
    // closed interstitial or app-open ad gives Watched.
    const bool rewarded = _kind != Kind::Rewarded || _rewardEarned;
    OnAdResult(rewarded ? AdsResult::Watched : AdsResult::NotWatched);
    Load();
}

void FullScreenAdFormat::OnFailedToDisplay(const AdmobError& error) {
    engine::Log::Warning(std::string("Admob ") + LogName() + " ad failed to display: " + error.message);
    OnAdResult(AdsResult::Error);
    Load();
}

}  // namespace ads::admob
