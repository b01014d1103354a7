#pragma once
#include <memory>
#include <string>

#include "ads/contracts/IBannerAd.h"
#include "ads/contracts/RequestRetryDelayer.h"
#include "engine/core/Event.h"
#include "engine/sdk/AdmobTypes.h"
#include "engine/tasks/Task.h"

namespace engine::sdk {
class AdmobBannerView;
}

namespace ads::admob {

class AdmobController;

// The first network's banner at the bottom of the screen. A failed load waits the back-off and
// loads a new banner view; no fill stops it for the run.
class BannerAd final : public IBannerAd, public std::enable_shared_from_this<BannerAd> {
public:
    BannerAd(std::string adId, std::weak_ptr<AdmobController> admobController);

    engine::Event<IBannerAd&>& OnLoadedEvent() override { return _onLoadedEvent; }
    void Show() override;
    void Hide() override;

    void LoadAd();
    // Main loop (the view's events are moved here before they run).
    void OnLoaded();
    void OnFailedToLoad(const engine::sdk::AdmobError& error);

    bool IsLoading() const { return _isLoading; }
    bool IsRecieveNoFill() const { return _isRecieveNoFill; }
    const std::shared_ptr<engine::sdk::AdmobBannerView>& View() const { return _bannerAd; }

private:
    static engine::Task<void> LoadAfterBackOff(std::weak_ptr<BannerAd> weak, engine::Task<void> wait);

    RequestRetryDelayer _retryDelayer{3};
    std::string _adId;
    std::weak_ptr<AdmobController> _admobController;
    std::shared_ptr<engine::sdk::AdmobBannerView> _bannerAd;
    bool _isLoading = false;
    bool _isRecieveNoFill = false;
    engine::Event<IBannerAd&> _onLoadedEvent;
    engine::Connection _loadedSubscription;
};

}  // namespace ads::admob
