#pragma once
#include <memory>

#include "ads/contracts/IRewardAd.h"
#include "ads/videoads/VideoAdsFullScreenFormat.h"

namespace ads::videoads {

// The second network's rewarded ad; any completed show (skipped too) reports Watched, a failed show NotReady.
class RewardAd final : public IRewardAd, public VideoAdsFullScreenFormat {
public:
    static constexpr const char* PlacementId = "Rewarded_Android";

    explicit RewardAd(std::shared_ptr<engine::sdk::VideoAdsSdk> sdk)
        : VideoAdsFullScreenFormat(Kind::Rewarded, PlacementId, std::move(sdk)) {}

    void ShowAd(AdsCallback callback) override { Show(std::move(callback)); }
    bool IsLoaded() const override { return Loaded(); }
    void LoadAd() override { Load(); }
    void AbandonShow() override { Abandon(); }
};

}  // namespace ads::videoads
