#pragma once
// The desktop stand-in of the first ad network's SDK. From the app's side it behaves like the real
// one: initialisation with a completion handler, interstitial / rewarded / app-open loads with a load
// handler, banner views, native ad loaders, the app-state notifier and the consent step. What it
// answers (fill, errors, latency, consent) comes from AdSdkSettings. Without a connection, as the real
// one, its loads fail with a network error and loaded ads cannot be shown until it returns. Its
// callbacks arrive on a thread of its own, as the real SDK's do; the app moves them to the main loop.

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/core/Event.h"
#include "engine/sdk/AdFormat.h"
#include "engine/sdk/AdSdkSettings.h"
#include "engine/sdk/AdmobConsent.h"
#include "engine/sdk/AdmobTypes.h"
#include "engine/sdk/CallbackDispatcher.h"
#include "engine/sdk/SdkEvent.h"

namespace engine {
class Preferences;
}

namespace engine::sdk {

class AdOverlayHost;
class AdmobBannerView;
class AdmobFullScreenAd;
class AdmobNativeAdLoader;

class AdmobSdk : public std::enable_shared_from_this<AdmobSdk> {
public:
    static constexpr const char* NetworkName = "admob";

    using InitializationHandler = std::function<void(const AdmobInitializationStatus&)>;
    // Gets the loaded ad, or none and the load error.
    using LoadHandler = std::function<void(std::shared_ptr<AdmobFullScreenAd>, std::optional<AdmobError>)>;
    // Whether the device is online now; asked on the main thread.
    using ConnectivityProbe = std::function<bool()>;

    AdmobSdk(AdSdkSettings settings, std::shared_ptr<Preferences> preferences,
             std::shared_ptr<AdOverlayHost> host,
             CallbackDispatcher::Mode callbacks = CallbackDispatcher::Mode::WorkerThread);
    AdmobSdk(const AdmobSdk&) = delete;
    AdmobSdk& operator=(const AdmobSdk&) = delete;

    // The app's instance: the active settings, the app's preferences and the shared overlay host.
    static std::shared_ptr<AdmobSdk> Shared();

    const AdSdkSettings& Settings() const { return _settings; }
    // Main thread; later loads and shows follow the new settings.
    void SetSettings(AdSdkSettings settings) { _settings = std::move(settings); }
    // Main thread; without a probe the device counts as online.
    void SetConnectivity(ConnectivityProbe online) { _online = std::move(online); }
    bool IsOnline() const { return !_online || _online(); }
    AdOverlayHost& Host() const { return *_host; }
    CallbackDispatcher& Dispatcher() { return _dispatcher; }
    // Blocks until every callback raised so far has been delivered.
    void WaitForCallbacks() { _dispatcher.WaitIdle(); }

    void Initialize(InitializationHandler onComplete);
    bool IsInitialized() const { return _initialized; }

    void LoadInterstitialAd(const std::string& unitId, const AdmobAdRequest& request, LoadHandler handler);
    void LoadRewardedAd(const std::string& unitId, const AdmobAdRequest& request, LoadHandler handler);
    void LoadAppOpenAd(const std::string& unitId, const AdmobAdRequest& request, LoadHandler handler);
    std::shared_ptr<AdmobBannerView> CreateBannerView(const std::string& unitId, AdmobAdSize size,
                                                      AdmobAdPosition position);
    std::shared_ptr<AdmobNativeAdLoader> CreateNativeAdLoader(const std::string& unitId);

    AdmobConsent& Consent() { return _consent; }
    // Raised when the app goes to the background (0) or comes back to the foreground (1).
    SdkEvent<AdmobAppState>& OnAppStateChanged() { return _appState; }

    // For the stand-in's ad objects: decides the outcome of one load of the format (scripted error,
    // fill or no fill) and answers on the main loop after the format's latency.
    void ScheduleLoad(AdFormat format, const std::string& unitId,
                      std::function<void(std::optional<AdmobError>)> answer);
    // Picks the next native test creative.
    int NextCreative() { return _creative++; }

private:
    void LoadFullScreen(AdFormat format, const std::string& unitId, LoadHandler handler);
    std::optional<AdmobError> DecideLoad(AdFormat format, const std::string& unitId);

    AdSdkSettings _settings;
    ConnectivityProbe _online;
    std::shared_ptr<AdOverlayHost> _host;
    CallbackDispatcher _dispatcher;
    AdmobConsent _consent;
    std::atomic<bool> _initialized{false};
    bool _initializing = false;
    std::mt19937 _random;
    std::array<int, 5> _loadRequests{};
    int _creative = 0;
    SdkEvent<AdmobAppState> _appState;
    Connection _pauseSubscription;
};

}  // namespace engine::sdk
