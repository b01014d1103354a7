/*
 * Joins the interstitial interface to the shared show logic: each override forwards to a protected
 * method of the base, which also receives the SDK's callbacks.
 */
#pragma once
#include <memory>

#include "ads/contracts/IInterAd.h"
#include "ads/videoads/VideoAdsFullScreenFormat.h"

namespace ads::videoads {

// The second network's interstitial; a failed show reports Error.
class InterAd final : public IInterAd, public VideoAdsFullScreenFormat {
public:
    static constexpr const char* PlacementId = "Interstitial_Android";

    // The kind given to the base selects the result of a failed show and the "inter" in its log
    // lines.
    explicit InterAd(std::shared_ptr<engine::sdk::VideoAdsSdk> sdk)
        : VideoAdsFullScreenFormat(Kind::Interstitial, PlacementId, std::move(sdk)) {}

    void ShowAd(AdsCallback callback) override { Show(std::move(callback)); }
    bool IsLoaded() const override { return Loaded(); }
    void LoadAd() override { Load(); }
    void AbandonShow() override { Abandon(); }
};

}  // namespace ads::videoads
