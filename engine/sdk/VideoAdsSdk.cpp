/*
 * Plays the second ad network on the main loop, answering from the settings. Calls made on another
 * thread post themselves to the loop and return, so the state here needs no lock. Initialisation
 * and loads answer straight from a real-clock timer; a filled load marks its placement in _loaded,
 * and Show uses that mark up when the overlay host opens a session. Show results go to the
 * listener through _dispatcher instead. Loads and shows fail until Initialize has completed. The
 * banner has its own state, which RefreshBanner passes to the host.
 */
#include "engine/sdk/VideoAdsSdk.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/MainLoop.h"
#include "engine/sdk/AdOverlayHost.h"
#include "engine/sdk/AdsEventSink.h"
#include "engine/sdk/IVideoAdsInitializationListener.h"
#include "engine/sdk/IVideoAdsLoadListener.h"
#include "engine/sdk/IVideoAdsShowListener.h"
#include "engine/sdk/MainThreadHop.h"

namespace engine::sdk {
namespace {
// A code outside 1 to 3, such as 7, becomes InternalError. Code 0 does not get here, because
// DecideLoad takes it as no scripted error.
VideoAdsLoadError LoadErrorOfCode(int code) {
    switch (code) {
        case 1:
            return VideoAdsLoadError::InvalidArgument;
        case 2:
            return VideoAdsLoadError::Timeout;
        case 3:
            return VideoAdsLoadError::NoFill;
        default:
            return VideoAdsLoadError::InternalError;
    }
}
}  // namespace

// Without a host the SDK makes one of its own. The seed is read from _settings because the
// parameter has been moved from by then, so _settings must stay declared before _random.
VideoAdsSdk::VideoAdsSdk(AdSdkSettings settings, std::shared_ptr<AdOverlayHost> host)
    : _settings(std::move(settings)),
      _host(host ? std::move(host) : std::make_shared<AdOverlayHost>()),
      _random(_settings.seed + 1) {}

// The host knows the banner by this object's address, so the banner has to go before that address
// becomes invalid.
VideoAdsSdk::~VideoAdsSdk() {
    if (_bannerLoaded && MainLoop::OnMainThread()) _host->RemoveBanner(this);
}

// Created on the first call, with the settings that are active at that moment.
std::shared_ptr<VideoAdsSdk> VideoAdsSdk::Shared() {
    static auto sdk = std::make_shared<VideoAdsSdk>(AdSdkSettings::Active(), AdOverlayHost::Shared());
    return sdk;
}

// Judges by the name alone, ignoring case. "reward" is looked for first, so "Rewarded_Banner"
// counts as rewarded, while "Main_Video" matches neither word and is an interstitial.
AdFormat VideoAdsSdk::FormatOfPlacement(const std::string& placementId) {
    std::string lower = placementId;
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower.find("reward") != std::string::npos) return AdFormat::Rewarded;
    if (lower.find("banner") != std::string::npos) return AdFormat::Banner;
    return AdFormat::Interstitial;
}

// Uses the real clock, which goes on while the app has the game clock stopped for an ad. The timer
// holds the SDK weakly, so if the SDK is destroyed first the action is dropped and its listener
// hears nothing.
void VideoAdsSdk::After(double seconds, std::function<void(VideoAdsSdk&)> action) {
    MainLoop& loop = MainLoop::Current();
    loop.AddTimer(ClockKind::Real, loop.RealClock().Time() + seconds,
                  [weak = weak_from_this(), action = std::move(action)] {
                      if (auto self = weak.lock()) action(*self);
                  });
}

void VideoAdsSdk::Report(const char* kind, AdFormat format, const std::string& placementId) const {
    AdsEventSink::Raise(kind,
                        {{"network", NetworkName}, {"format", AdFormatName(format)}, {"unit", placementId}});
}

void VideoAdsSdk::Initialize(const std::string& gameId, bool testMode,
                             std::shared_ptr<IVideoAdsInitializationListener> listener) {
    // The posted call owns copies of its arguments and a strong reference to the SDK, since the
    // caller's may be gone when it runs. On the main thread the same check returns false and the
    // call goes on.
    if (PostIfOffMainThread([self = shared_from_this(), gameId, testMode, listener] {
            self->Initialize(gameId, testMode, listener);
        }))
        return;
    // A call during or after a successful initialisation returns without telling its listener.
    // After a failure both flags are false, so the app may try again.
    if (_initializing || _initialized) return;
    _initializing = true;
    _gameId = gameId;
    _testMode = testMode;
    After(_settings.videoAds.initLatency, [listener](VideoAdsSdk& self) {
        // Cleared before the listener runs, so that it can call Initialize again from its failure
        // callback.
        self._initializing = false;
        // A scripted error takes precedence over the check for an empty game id.
        std::string error = self._settings.videoAds.initError;
        if (error.empty() && self._gameId.empty()) error = "The game id is empty.";
        if (!error.empty()) {
            AdsEventSink::Raise("ad_init_failed", {{"network", NetworkName}, {"message", error}});
            if (listener)
                listener->OnInitializationFailed(VideoAdsInitializationError::InvalidArgument, error);
            return;
        }
        // Set before the listener is told, so a load started inside OnInitializationComplete is
        // accepted.
        self._initialized = true;
        AdsEventSink::Raise("ad_init", {{"network", NetworkName}});
        if (listener) listener->OnInitializationComplete();
    });
}

VideoAdsSdk::LoadOutcome VideoAdsSdk::DecideLoad(AdFormat format) {
    const auto& behaviour = _settings.videoAds.format(format);
    // Counted per format, not per placement, and before the checks, so requests made offline or
    // before initialisation count too. With an errorCount of 2, requests 0 and 1 get the scripted
    // error and request 2 goes on to the fill decision; a negative errorCount fails them without
    // end.
    const int request = _loadRequests[static_cast<std::size_t>(format)]++;
    if (!_initialized) return {VideoAdsLoadError::Initialize, "The SDK is not initialized.", false};
    if (!IsOnline()) return {VideoAdsLoadError::NoConnection, "No connection: the device is offline.", false};
    if (behaviour.errorCode != 0 && (behaviour.errorCount < 0 || request < behaviour.errorCount))
        return {LoadErrorOfCode(behaviour.errorCode), behaviour.errorMessage, false};
    // Rates of 1 and above or 0 and below are settled without a draw and leave the random sequence
    // where it was. A rate of 0.3 fills when the draw is below 0.3.
    const bool fills = behaviour.fillRate >= 1.0 ||
                       (behaviour.fillRate > 0.0 &&
                        std::uniform_real_distribution<double>(0.0, 1.0)(_random) < behaviour.fillRate);
    if (!fills) return {VideoAdsLoadError::NoFill, "No fill.", false};
    return {};
}

void VideoAdsSdk::Load(const std::string& placementId, std::shared_ptr<IVideoAdsLoadListener> listener) {
    if (PostIfOffMainThread(
            [self = shared_from_this(), placementId, listener] { self->Load(placementId, listener); }))
        return;
    const AdFormat format = FormatOfPlacement(placementId);
    Report("ad_load", format, placementId);
    // The outcome is fixed when the load is requested and only announced after the latency, so
    // losing the connection in between does not change it.
    const LoadOutcome outcome = DecideLoad(format);
    After(_settings.videoAds.format(format).latency,
          [placementId, listener, outcome, format](VideoAdsSdk& self) {
              if (!outcome.filled) {
                  AdsEventSink::Raise("ad_load_failed", {{"network", NetworkName},
                                                         {"format", AdFormatName(format)},
                                                         {"unit", placementId},
                                                         {"code", ToString(outcome.error)},
                                                         {"message", outcome.message}});
                  if (listener) listener->OnAdFailedToLoad(placementId, outcome.error, outcome.message);
                  return;
              }
              // Marked before the listener is told, so OnAdLoaded may call Show directly. Loading
              // a placement twice still gives one show, as the mark is just a flag.
              self._loaded[placementId] = true;
              self.Report("ad_loaded", format, placementId);
              if (listener) listener->OnAdLoaded(placementId);
          });
}

void VideoAdsSdk::Show(const std::string& placementId, std::shared_ptr<IVideoAdsShowListener> listener) {
    if (PostIfOffMainThread(
            [self = shared_from_this(), placementId, listener] { self->Show(placementId, listener); }))
        return;
    const AdFormat format = FormatOfPlacement(placementId);
    // The references it captures are used only during this call; the dispatched callback takes
    // copies, because it may run after Show has returned.
    auto fail = [&](VideoAdsShowError error, std::string message) {
        AdsEventSink::Raise(
            "ad_show_failed",
            {{"network", NetworkName}, {"format", AdFormatName(format)}, {"message", message}});
        _dispatcher.Dispatch([listener, placementId, error, message] {
            if (listener) listener->OnShowFailure(placementId, error, message);
        });
    };
    if (!_initialized) return fail(VideoAdsShowError::NotInitialized, "The SDK is not initialized.");
    if (!IsOnline()) return fail(VideoAdsShowError::NoConnection, "No connection: the device is offline.");
    auto it = _loaded.find(placementId);
    // The entry stays in the map after a show with the value false, so both a missing and a
    // used-up placement are not ready.
    if (it == _loaded.end() || !it->second)
        return fail(VideoAdsShowError::NotReady, "Placement " + placementId + " is not ready.");
    if (_settings.videoAds.format(format).showFails)
        return fail(VideoAdsShowError::VideoPlayerError, "Scripted display failure.");

    FullScreenAdSession::Options options;
    options.network = NetworkName;
    options.format = format;
    options.unitId = placementId;
    options.rewarded = format == AdFormat::Rewarded;
    options.presentation = _settings.presentation;
    // Kept aside because options is moved into the host on the next line.
    const bool rewarded = options.rewarded;
    auto session = _host->OpenFullScreen(std::move(options));
    if (!session) return fail(VideoAdsShowError::AlreadyShowing, "Another full-screen ad is on the screen.");
    // Cleared only once the host has accepted the ad: a show refused because another ad is up
    // leaves this one loaded for a later try.
    it->second = false;  // a placement's ad is shown once; it must be loaded again

    Report("ad_show", format, placementId);
    if (rewarded)
        session->OnRewardEarned().Subscribe([format, placementId] {
            AdsEventSink::Raise(
                "ad_reward",
                {{"network", NetworkName}, {"format", AdFormatName(format)}, {"unit", placementId}});
        }).Release();
    // A strong reference held by the session's own event would be a cycle and keep the session
    // alive for good.
    std::weak_ptr<FullScreenAdSession> weakSession = session;
    // Held weakly: the host keeps the session, and the listener keeps this SDK.
    std::weak_ptr<IVideoAdsShowListener> weakListener = listener;
    session->OnClosed().Subscribe([weak = weak_from_this(), weakSession, weakListener, placementId, format] {
        auto self = weak.lock();
        auto closed = weakSession.lock();
        auto listener = weakListener.lock();
        if (!self || !closed) return;
        // With a rewardDuration of 5, closing after 3.2 s reports Skipped and after 5 s Completed.
        // The elapsed time decides for interstitials, which earn no reward.
        const bool wholeVideo =
            closed->Elapsed() >= self->_settings.presentation.rewardDuration || closed->RewardEarned();
        const auto state =
            wholeVideo ? VideoAdsShowCompletionState::Completed : VideoAdsShowCompletionState::Skipped;
        self->Report("ad_closed", format, placementId);
        // Captures the locked, strong listener, so it lives until the callback has run.
        self->_dispatcher.Dispatch([listener, placementId, state] {
            if (listener) listener->OnShowComplete(placementId, state);
        });
    }).Release();
    // Dispatched while Show is still running, so it precedes the completion that a later close
    // dispatches.
    _dispatcher.Dispatch([listener, placementId] {
        if (listener) listener->OnShowStart(placementId);
    });
}

void VideoAdsSdk::LoadBanner(const std::string& placementId, VideoAdsBannerLoadOptions options) {
    if (PostIfOffMainThread(
            [self = shared_from_this(), placementId, options] { self->LoadBanner(placementId, options); }))
        return;
    Report("ad_load", AdFormat::Banner, placementId);
    const LoadOutcome outcome = DecideLoad(AdFormat::Banner);
    After(_settings.videoAds.format(AdFormat::Banner).latency,
          [placementId, options, outcome](VideoAdsSdk& self) {
              if (!outcome.filled) {
                  AdsEventSink::Raise("ad_load_failed", {{"network", NetworkName},
                                                         {"format", "banner"},
                                                         {"unit", placementId},
                                                         {"code", ToString(outcome.error)},
                                                         {"message", outcome.message}});
                  if (options.errorCallback) options.errorCallback(outcome.error, outcome.message);
                  return;
              }
              // A newly filled banner replaces the previous placement, as there is one banner slot
              // per SDK. The state is set before loadCallback runs, so the callback can show or
              // hide the banner.
              self._bannerPlacement = placementId;
              self._bannerLoaded = true;
              self.Report("ad_loaded", AdFormat::Banner, placementId);
              self.RefreshBanner();
              if (options.loadCallback) options.loadCallback();
          });
}

void VideoAdsSdk::ShowBanner(const std::string& placementId) {
    if (PostIfOffMainThread([self = shared_from_this(), placementId] { self->ShowBanner(placementId); }))
        return;
    // Once a banner has loaded, a show for another placement is ignored. Before that the name is
    // empty and any placement is accepted: the wish is noted in _bannerShown.
    if (!_bannerPlacement.empty() && placementId != _bannerPlacement) return;
    _bannerShown = true;
    RefreshBanner();
}

// A plain hide keeps the banner loaded, so ShowBanner can bring it back. With destroy it leaves
// the host, and LoadBanner is needed again.
void VideoAdsSdk::HideBanner(bool destroy) {
    if (PostIfOffMainThread([self = shared_from_this(), destroy] { self->HideBanner(destroy); })) return;
    _bannerShown = false;
    if (destroy && _bannerLoaded) {
        // Cleared so that RefreshBanner and the destructor leave the host alone from here on.
        _bannerLoaded = false;
        _host->RemoveBanner(this);
        return;
    }
    RefreshBanner();
}

// Until a banner is loaded the host is told nothing, and showing or hiding only changes the flag.
void VideoAdsSdk::RefreshBanner() {
    if (!_bannerLoaded) return;
    _host->SetBanner(this, {NetworkName, _bannerPlacement, IsBannerVisible()});
}

}  // namespace engine::sdk
