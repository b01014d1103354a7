#pragma once
// The desktop stand-in of the second ad network's SDK: initialisation with a listener, placement
// loads and shows with load and show listeners, and one banner at a set position. What it answers
// comes from AdSdkSettings (section "videoAds"); without a connection loads fail with NoConnection and
// shows with their NoConnection error. Every callback arrives on the main loop. A placement
// is served as a rewarded ad when its id mentions "reward", as a banner when it mentions "banner",
// and as an interstitial otherwise.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/sdk/AdFormat.h"
#include "engine/sdk/AdSdkSettings.h"
#include "engine/sdk/CallbackDispatcher.h"
#include "engine/sdk/VideoAdsTypes.h"

namespace engine::sdk {

class AdOverlayHost;
class IVideoAdsInitializationListener;
class IVideoAdsLoadListener;
class IVideoAdsShowListener;

class VideoAdsSdk : public std::enable_shared_from_this<VideoAdsSdk> {
public:
    static constexpr const char* NetworkName = "videoads";

    VideoAdsSdk(AdSdkSettings settings, std::shared_ptr<AdOverlayHost> host);
    ~VideoAdsSdk();
    VideoAdsSdk(const VideoAdsSdk&) = delete;
    VideoAdsSdk& operator=(const VideoAdsSdk&) = delete;

    // The app's instance, with the active settings and the shared overlay host.
    static std::shared_ptr<VideoAdsSdk> Shared();

    const AdSdkSettings& Settings() const { return _settings; }
    void SetSettings(AdSdkSettings settings) { _settings = std::move(settings); }
    // Whether the device is online now, asked on the main thread; without a probe it is.
    void SetConnectivity(std::function<bool()> online) { _online = std::move(online); }
    bool IsOnline() const { return !_online || _online(); }
    AdOverlayHost& Host() const { return *_host; }

    // Whether the user agreed to personalised ads; the app tells this before initialising.
    void SetConsent(bool granted) { _consent = granted; }
    std::optional<bool> Consent() const { return _consent; }

    void Initialize(const std::string& gameId, bool testMode,
                    std::shared_ptr<IVideoAdsInitializationListener> listener);
    bool IsInitialized() const { return _initialized; }
    bool IsTestMode() const { return _testMode; }
    const std::string& GameId() const { return _gameId; }

    void Load(const std::string& placementId, std::shared_ptr<IVideoAdsLoadListener> listener);
    void Show(const std::string& placementId, std::shared_ptr<IVideoAdsShowListener> listener);

    void SetBannerPosition(VideoAdsBannerPosition position) { _bannerPosition = position; }
    VideoAdsBannerPosition BannerPosition() const { return _bannerPosition; }
    void LoadBanner(const std::string& placementId, VideoAdsBannerLoadOptions options);
    void ShowBanner(const std::string& placementId);
    // Hides the banner; with destroy it is also unloaded.
    void HideBanner(bool destroy = false);
    bool IsBannerLoaded() const { return _bannerLoaded; }
    bool IsBannerVisible() const { return _bannerLoaded && _bannerShown; }

    static AdFormat FormatOfPlacement(const std::string& placementId);

private:
    // Answers after the format's latency: an error text, or none when the load filled.
    struct LoadOutcome {
        VideoAdsLoadError error = VideoAdsLoadError::Unknown;
        std::string message;
        bool filled = true;
    };
    LoadOutcome DecideLoad(AdFormat format);
    void After(double seconds, std::function<void(VideoAdsSdk&)> action);
    void RefreshBanner();
    void Report(const char* kind, AdFormat format, const std::string& placementId) const;

    AdSdkSettings _settings;
    std::shared_ptr<AdOverlayHost> _host;
    CallbackDispatcher _dispatcher{CallbackDispatcher::Mode::MainLoop};
    std::optional<bool> _consent;
    std::function<bool()> _online;
    std::string _gameId;
    bool _testMode = false;
    bool _initialized = false;
    bool _initializing = false;
    std::map<std::string, bool> _loaded;
    std::mt19937 _random;
    std::array<int, 5> _loadRequests{};
    VideoAdsBannerPosition _bannerPosition = VideoAdsBannerPosition::BottomCenter;
    std::string _bannerPlacement;
    bool _bannerLoaded = false;
    bool _bannerShown = false;
};

}  // namespace engine::sdk
