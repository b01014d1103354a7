#pragma once
#include <memory>
#include <string>

#include "ads/contracts/IBannerAd.h"
#include "engine/core/Event.h"

namespace engine::sdk {
class VideoAdsSdk;
}

namespace ads::videoads {

// The second network's banner at the bottom centre. It loads once; a failure is logged, not retried.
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
    void OnFailedToLoad(const std::string& message);

private:
    std::shared_ptr<engine::sdk::VideoAdsSdk> _sdk;
    bool _isLoaded = false;
    engine::Event<IBannerAd&> _onLoadedEvent;
};

}  // namespace ads::videoads
