/*
 * Runs one placement through a cycle of load, show, result and load again. Every path that ends an
 * accepted show request, including one with nothing loaded, goes through OnAdResult, which frees
 * the format, reports to the caller and requests the next ad. The showing flag decides whether an
 * SDK callback still belongs to a current show.
 */
#include "ads/videoads/VideoAdsFullScreenFormat.h"

#include "engine/core/Log.h"
#include "engine/sdk/VideoAdsSdk.h"

namespace ads::videoads {

using namespace engine::sdk;

VideoAdsFullScreenFormat::VideoAdsFullScreenFormat(Kind kind, std::string placementId,
                                                   std::shared_ptr<VideoAdsSdk> sdk)
    : _kind(kind), _placementId(std::move(placementId)), _sdk(std::move(sdk)) {}

void VideoAdsFullScreenFormat::Load() {
    if (!_sdk->IsInitialized()) return;
    // From here until OnAdLoaded runs, a show request gets NotReady.
    _isLoaded = false;
    _sdk->Load(_placementId, shared_from_this());
}

void VideoAdsFullScreenFormat::OnAdLoaded(const std::string&) {
    _isLoaded = true;
    _retryDelayer.Reset();
}

void VideoAdsFullScreenFormat::OnAdFailedToLoad(const std::string&, VideoAdsLoadError error,
                                                const std::string& message) {
    _isLoaded = false;
    engine::Log::Info(std::string("VideoAds ") + LogName() + " ad failed to load: " + message);
    if (error == VideoAdsLoadError::NoConnection)
        LoadAfterBackOff(weak_from_this(), _retryDelayer.Wait()).Forget();
}

engine::Task<void> VideoAdsFullScreenFormat::LoadAfterBackOff(std::weak_ptr<VideoAdsFullScreenFormat> weak,
                                                              engine::Task<void> wait) {
    co_await wait;
    // Load would clear the loaded flag in the middle of a show; skipping it loses nothing, since
    // the end of the show loads anyway.
    if (auto self = weak.lock(); self && !self->_isShowing) self->Load();
}

void VideoAdsFullScreenFormat::Show(AdsCallback callback) {
    if (_isShowing) {
        // The ad on the screen keeps its own request; this one cannot be served.
        if (callback) callback(AdsResult::NotReady);
        return;
    }
    // Stored before the loaded check because OnAdResult takes the callback from this member, also
    // for NotReady.
    _callback = std::move(callback);
    if (!_isLoaded) {
        OnAdResult(AdsResult::NotReady);
        return;
    }
    // Set before the SDK is called: the handlers ignore results while it is false, so one arriving
    // during the call would be lost.
    _isShowing = true;
    _sdk->Show(_placementId, shared_from_this());
}

// OnAdResult clears the showing flag, which makes a second Abandon do nothing.
void VideoAdsFullScreenFormat::Abandon() {
    if (_isShowing) OnAdResult(AdsResult::Error);
}

void VideoAdsFullScreenFormat::OnShowComplete(const std::string&, VideoAdsShowCompletionState) {
    if (!_isShowing) return;  // the late end of a show that was abandoned
    // A skipped show counts as watched too.
    OnAdResult(AdsResult::Watched);
}

void VideoAdsFullScreenFormat::OnShowFailure(const std::string&, VideoAdsShowError error,
                                             const std::string& message) {
    if (!_isShowing) return;
    engine::Log::Warning(std::string("VideoAds ") + LogName() + " ad failed to show " + ToString(error) +
                         " " + message);
    // Without a connection nothing was shown: the ad was not ready to be.
    const bool notReady = _kind == Kind::Rewarded || error == VideoAdsShowError::NoConnection;
    // A rewarded ad gives NotReady for any error; an interstitial gives it only for NoConnection,
    // otherwise Error.
    OnAdResult(notReady ? AdsResult::NotReady : AdsResult::Error);
}

void VideoAdsFullScreenFormat::OnAdResult(AdsResult result) {
    _isShowing = false;
    // The member is emptied before the call, so a callback that requests another show can store
    // its own without it being wiped here.
    auto callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback(result);
    Load();
}

}  // namespace ads::videoads
