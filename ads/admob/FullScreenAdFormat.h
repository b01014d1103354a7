#pragma once
// What the first network's interstitial, rewarded and app-open formats share: load with back-off,
// show, report exactly one result per show, then load the next ad. The format classes only name
// their kind and forward the ad interface to it.

#include <memory>
#include <optional>
#include <string>

#include "ads/contracts/AdsResult.h"
#include "ads/contracts/RequestRetryDelayer.h"
#include "engine/sdk/AdmobTypes.h"
#include "engine/tasks/Task.h"

namespace engine::sdk {
class AdmobFullScreenAd;
}

namespace ads::admob {

class AdmobController;

class FullScreenAdFormat : public std::enable_shared_from_this<FullScreenAdFormat> {
public:
    enum class Kind { Interstitial, Rewarded, AppOpen };

    virtual ~FullScreenAdFormat() = default;

    // Main loop (the SDK's handlers are moved here before they run).
    void AdCallback(std::shared_ptr<engine::sdk::AdmobFullScreenAd> ad,
                    std::optional<engine::sdk::AdmobError> error);
    void OnLoaded(std::shared_ptr<engine::sdk::AdmobFullScreenAd> ad);
    void OnFailedToLoad(const engine::sdk::AdmobError& error);
    void OnFailedToDisplay(const engine::sdk::AdmobError& error);
    void OnClosed();
    void HandleUserEarnedReward(const engine::sdk::AdmobReward& reward);
    void OnAdResult(AdsResult result);

    const std::string& AdId() const { return _adId; }
    bool IsLoading() const { return _isLoading; }
    bool IsRecieveNoFill() const { return _isRecieveNoFill; }
    bool IsShowing() const { return _isShowing; }
    const RequestRetryDelayer& RetryDelayer() const { return _retryDelayer; }

protected:
    FullScreenAdFormat(Kind kind, std::string adId, std::weak_ptr<AdmobController> admobController);

    void Load();
    bool Loaded() const;
    void Show(AdsCallback callback);
    void Abandon();

private:
    static engine::Task<void> LoadAfterBackOff(std::weak_ptr<FullScreenAdFormat> weak,
                                               engine::Task<void> wait);
    const char* LogName() const;

    Kind _kind;
    RequestRetryDelayer _retryDelayer{3};
    std::string _adId;
    std::weak_ptr<AdmobController> _admobController;
    std::shared_ptr<engine::sdk::AdmobFullScreenAd> _ad;
    AdsCallback _callback;
    bool _isLoading = false;
    bool _isRecieveNoFill = false;
    bool _isShowing = false;
    bool _rewardEarned = false;
};

}  // namespace ads::admob
