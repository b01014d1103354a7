#pragma once
#include <memory>
#include <string>

#include "ads/admob/FullScreenAdFormat.h"
#include "ads/contracts/IRewardAd.h"

namespace ads::admob {

// The first network's rewarded ad: Watched when it closes after the reward was earned, NotWatched when it
// closes before.
class RewardAd final : public IRewardAd, public FullScreenAdFormat {
public:
    RewardAd(std::string adId, std::weak_ptr<AdmobController> admobController)
        : FullScreenAdFormat(Kind::Rewarded, std::move(adId), std::move(admobController)) {}

    void ShowAd(AdsCallback callback) override { Show(std::move(callback)); }
    bool IsLoaded() const override { return Loaded(); }
    void LoadAd() override { Load(); }
    void AbandonShow() override { Abandon(); }
};

}  // namespace ads::admob
