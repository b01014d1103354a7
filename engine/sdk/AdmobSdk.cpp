/*
 * Answers initialisation and ad load requests after a scripted delay, with results taken from the
 * settings. A full-screen load hops to the main thread, DecideLoad fixes the outcome at once, a
 * real-time timer waits out the latency, and the dispatcher then hands the app its ad or error.
 * Timers hold the SDK weakly, so once it is gone pending requests end without an answer. The
 * object must be owned by a shared_ptr, since its methods call shared_from_this.
 */
#include "engine/sdk/AdmobSdk.h"

#include <nlohmann/json.hpp>

#include "engine/core/AppLifecycle.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Preferences.h"
#include "engine/sdk/AdOverlayHost.h"
#include "engine/sdk/AdmobBannerView.h"
#include "engine/sdk/AdmobFullScreenAd.h"
#include "engine/sdk/AdmobNativeAdLoader.h"
#include "engine/sdk/AdsEventSink.h"
#include "engine/sdk/MainThreadHop.h"

namespace engine::sdk {

// A null host is replaced by a fresh AdOverlayHost. _random reads the seed from the member because
// the parameter has been moved from, so _settings has to be declared before it.
AdmobSdk::AdmobSdk(AdSdkSettings settings, std::shared_ptr<Preferences> preferences,
                   std::shared_ptr<AdOverlayHost> host, CallbackDispatcher::Mode callbacks)
    : _settings(std::move(settings)),
      _host(host ? std::move(host) : std::make_shared<AdOverlayHost>()),
      _dispatcher(callbacks),
      _consent(*this, std::move(preferences)),
      _random(_settings.seed) {
    // The notifier reports the app's pause and resume; the handlers run on the callback thread.
    _pauseSubscription = AppLifecycle::OnPause().Subscribe([this](bool paused) {
        const auto state = paused ? AdmobAppState::Background : AdmobAppState::Foreground;
        // weak_from_this is taken when the handler runs, not during construction, when no
        // shared_ptr owns the object yet and it would be empty.
        _dispatcher.Dispatch([weak = weak_from_this(), state] {
            if (auto self = weak.lock()) self->_appState.Invoke(state);
        });
    });
}


// The settings are copied on the first call, so AdSdkSettings::SetActive has to run earlier to
// affect this instance.
std::shared_ptr<AdmobSdk> AdmobSdk::Shared() {
    static auto sdk =
        std::make_shared<AdmobSdk>(AdSdkSettings::Active(), Preferences::Shared(), AdOverlayHost::Shared());
    return sdk;
}

void AdmobSdk::Initialize(InitializationHandler onComplete) {
    if (PostIfOffMainThread([self = shared_from_this(), onComplete] { self->Initialize(onComplete); }))
        return;
    const double latency = _initialized || _initializing ? 0.0 : _settings.admob.initLatency;
    _initializing = true;
    std::weak_ptr<AdmobSdk> weak = weak_from_this();
    MainLoop& loop = MainLoop::Current();
    loop.AddTimer(ClockKind::Real, loop.RealClock().Time() + latency, [weak, onComplete] {
        auto self = weak.lock();
        if (!self) return;
        self->_initialized = true;
        AdsEventSink::Raise("ad_init", {{"network", NetworkName}});
        AdmobInitializationStatus status;
        status.adapters["stand-in"] = true;
        self->_dispatcher.Dispatch([onComplete, status] {
            if (onComplete) onComplete(status);
        });
    });
}

void AdmobSdk::LoadInterstitialAd(const std::string& unitId, const AdmobAdRequest&, LoadHandler handler) {
    LoadFullScreen(AdFormat::Interstitial, unitId, std::move(handler));
}

void AdmobSdk::LoadRewardedAd(const std::string& unitId, const AdmobAdRequest&, LoadHandler handler) {
    LoadFullScreen(AdFormat::Rewarded, unitId, std::move(handler));
}

void AdmobSdk::LoadAppOpenAd(const std::string& unitId, const AdmobAdRequest&, LoadHandler handler) {
    LoadFullScreen(AdFormat::AppOpen, unitId, std::move(handler));
}

void AdmobSdk::LoadFullScreen(AdFormat format, const std::string& unitId, LoadHandler handler) {
    if (PostIfOffMainThread([self = shared_from_this(), format, unitId, handler] {
            self->LoadFullScreen(format, unitId, handler);
        }))
        return;
    ScheduleLoad(format, unitId,
                 [weak = weak_from_this(), format, unitId, handler](std::optional<AdmobError> error) {
                     auto self = weak.lock();
                     if (!self) return;
                     std::shared_ptr<AdmobFullScreenAd> ad;
                     // The handler gets either an ad or an error, the other being empty. The ad
                     // keeps the SDK alive through its strong reference.
                     if (!error) ad = std::make_shared<AdmobFullScreenAd>(self, format, unitId);
                     self->_dispatcher.Dispatch([handler, ad, error] {
                         if (handler) handler(ad, error);
                     });
                 });
}

std::shared_ptr<AdmobBannerView> AdmobSdk::CreateBannerView(const std::string& unitId, AdmobAdSize size,
                                                            AdmobAdPosition position) {
    return std::make_shared<AdmobBannerView>(shared_from_this(), unitId, size, position);
}

std::shared_ptr<AdmobNativeAdLoader> AdmobSdk::CreateNativeAdLoader(const std::string& unitId) {
    return std::make_shared<AdmobNativeAdLoader>(shared_from_this(), unitId);
}

// An empty id or a missing connection returns before the counter moves, so neither uses up a
// scripted error.
std::optional<AdmobError> AdmobSdk::DecideLoad(AdFormat format, const std::string& unitId) {
    if (unitId.empty())
        return AdmobError{AdmobError::InvalidRequest, "Invalid request: the ad unit id is empty."};
    if (!IsOnline()) return AdmobError{AdmobError::NetworkError, "Network error: the device is offline."};
    const auto& behaviour = _settings.admob.format(format);
    const int request = _loadRequests[static_cast<std::size_t>(format)]++;
    // With errorCode 2 and errorCount 1, request 0 fails because 0 is below 1, and request 1 goes
    // on to the fill decision; a count of -1 fails them all.
    if (behaviour.errorCode != 0 && (behaviour.errorCount < 0 || request < behaviour.errorCount))
        return AdmobError{behaviour.errorCode, behaviour.errorMessage};
    // Rates of 1 and 0 are settled without a draw and leave _random where it was. At 0.25 a draw
    // of 0.2 fills and one of 0.25 does not.
    const bool fills = behaviour.fillRate >= 1.0 ||
                       (behaviour.fillRate > 0.0 &&
                        std::uniform_real_distribution<double>(0.0, 1.0)(_random) < behaviour.fillRate);
    if (!fills) return AdmobError{AdmobError::NoFill, "No fill."};
    return std::nullopt;
}

// No hop is made here, so callers must already be on the main thread, as LoadFullScreen ensures;
// the request counter and _random are used without a lock.
void AdmobSdk::ScheduleLoad(AdFormat format, const std::string& unitId,
                            std::function<void(std::optional<AdmobError>)> answer) {
    const nlohmann::json fields{{"network", NetworkName}, {"format", AdFormatName(format)}, {"unit", unitId}};
    AdsEventSink::Raise("ad_load", fields);
    // Deciding now rather than in the timer ties the counter and the draws to the order of
    // requests, and going offline during the latency no longer changes the answer.
    auto error = DecideLoad(format, unitId);
    MainLoop& loop = MainLoop::Current();
    const double due = loop.RealClock().Time() + _settings.admob.format(format).latency;
    loop.AddTimer(ClockKind::Real, due, [weak = weak_from_this(), fields, error, answer = std::move(answer)] {
        if (weak.expired()) return;
        if (error) {
            auto failed = fields;
            failed["code"] = error->code;
            failed["message"] = error->message;
            AdsEventSink::Raise("ad_load_failed", failed);
        } else {
            AdsEventSink::Raise("ad_loaded", fields);
        }
        answer(error);
    });
}

}  // namespace engine::sdk
