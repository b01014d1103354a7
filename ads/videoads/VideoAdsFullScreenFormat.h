#pragma once
// What the second network's interstitial and rewarded ad share: load the placement once the SDK is
// initialised, show it, report one result per show and load again. A load that failed for want of a
// connection is tried again after a back-off, so the format loads once the device is online; other
// failures are not retried.

#include <memory>
#include <string>

#include "ads/contracts/AdsResult.h"
#include "ads/contracts/RequestRetryDelayer.h"
#include "engine/sdk/IVideoAdsLoadListener.h"
#include "engine/sdk/IVideoAdsShowListener.h"

namespace engine::sdk {
class VideoAdsSdk;
}

namespace ads::videoads {

class VideoAdsFullScreenFormat : public engine::sdk::IVideoAdsLoadListener,
                                 public engine::sdk::IVideoAdsShowListener,
                                 public std::enable_shared_from_this<VideoAdsFullScreenFormat> {
public:
    // Changes two things only: the name in log lines, and whether a failed show gives NotReady
    // (Rewarded) or Error (Interstitial).
    enum class Kind { Interstitial, Rewarded };

    void OnAdLoaded(const std::string& placementId) override;
    void OnAdFailedToLoad(const std::string& placementId, engine::sdk::VideoAdsLoadError error,
                          const std::string& message) override;
    void OnShowFailure(const std::string& placementId, engine::sdk::VideoAdsShowError error,
                       const std::string& message) override;
    // Start and click do not affect the result; only completion, failure or Abandon ends a running
    // show.
    void OnShowStart(const std::string&) override {}
    void OnShowClick(const std::string&) override {}
    void OnShowComplete(const std::string& placementId,
                        engine::sdk::VideoAdsShowCompletionState state) override;

    void OnAdResult(AdsResult result);
    const std::string& PlacementId() const { return _placementId; }

protected:
    VideoAdsFullScreenFormat(Kind kind, std::string placementId,
                             std::shared_ptr<engine::sdk::VideoAdsSdk> sdk);

    void Load();
    bool Loaded() const { return _isLoaded; }
    void Show(AdsCallback callback);
    void Abandon();

private:
    const char* LogName() const { return _kind == Kind::Rewarded ? "reward" : "inter"; }
    static engine::Task<void> LoadAfterBackOff(std::weak_ptr<VideoAdsFullScreenFormat> weak,
                                               engine::Task<void> wait);

    Kind _kind;
    std::string _placementId;
    std::shared_ptr<engine::sdk::VideoAdsSdk> _sdk;
    AdsCallback _callback;
    bool _isLoaded = false;
    bool _isShowing = false;
    RequestRetryDelayer _retryDelayer{3};
};

}  // namespace ads::videoads
