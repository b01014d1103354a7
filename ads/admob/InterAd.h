/*
 * Adapts the interstitial interface to the shared full-screen logic by forwarding each call to the
 * base class.
 */
#pragma once
#include <memory>
#include <string>

#include "ads/admob/FullScreenAdFormat.h"
#include "ads/contracts/IInterAd.h"

namespace ads::admob {

// The first network's interstitial.
class InterAd final : public IInterAd, public FullScreenAdFormat {
public:
    InterAd(std::string adId, std::weak_ptr<AdmobController> admobController)
        : FullScreenAdFormat(Kind::Interstitial, std::move(adId), std::move(admobController)) {}

    // The callback gets NotReady when no ad can be shown; an interstitial that closes reports
    // Watched.
    void ShowAd(AdsCallback callback) override { Show(std::move(callback)); }
    bool IsLoaded() const override { return Loaded(); }
    void LoadAd() override { Load(); }
    void AbandonShow() override { Abandon(); }
};

}  // namespace ads::admob
