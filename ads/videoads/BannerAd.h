#pragma once
#include <memory>
#include <string>

#include "ads/contracts/IBannerAd.h"
#include "ads/contracts/RequestRetryDelayer.h"
#include "engine/core/Event.h"
#include "engine/sdk/VideoAdsTypes.h"

namespace engine::sdk {
class VideoAdsSdk;
}

namespace ads::videoads {

// The second network's banner at the bottom centre. It loads once; a failure is logged, and tried
// again after a back-off only when it was for want of a connection.
class BannerAd final : public IBannerAd, public std::enable_shared_from_this<BannerAd> {
public:
    static constexpr const char* PlacementId = "Banner_Android";

    explicit BannerAd(std::shared_ptr<engine::sdk::VideoAdsSdk> sdk) : _sdk(std::move(sdk)) {}

    engine::Event<IBannerAd&>& OnLoadedEvent() override { return _onLoadedEvent; }
    void Show() override;
    // Hides the banner without destroying it.
    void Hide() override;

    void LoadAd();
    void OnLoaded();
    void OnFailedToLoad(engine::sdk::VideoAdsLoadError error, const std::string& message);

private:
    static engine::Task<void> LoadAfterBackOff(std::weak_ptr<BannerAd> weak, engine::Task<void> wait);

    std::shared_ptr<engine::sdk::VideoAdsSdk> _sdk;
    bool _isLoaded = false;
    engine::Event<IBannerAd&> _onLoadedEvent;
    RequestRetryDelayer _retryDelayer{3};
};

}  // namespace ads::videoads
