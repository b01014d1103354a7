/*
 * Adapts the app-open interface to the shared full-screen logic by forwarding each call to the
 * base class.
 */
#pragma once
#include <memory>
#include <string>

#include "ads/admob/FullScreenAdFormat.h"
#include "ads/contracts/IAppOpenAd.h"

namespace ads::admob {

// The first network's app-open ad.
class AppOpenAdController final : public IAppOpenAd, public FullScreenAdFormat {
public:
    // Instances must be owned by a shared_ptr, because the base reaches itself through
    // weak_from_this.
    AppOpenAdController(std::string adId, std::weak_ptr<AdmobController> admobController)
        : FullScreenAdFormat(Kind::AppOpen, std::move(adId), std::move(admobController)) {}

    void ShowAd(AdsCallback callback) override { Show(std::move(callback)); }
    bool IsLoaded() const override { return Loaded(); }
    void LoadAd() override { Load(); }
    void AbandonShow() override { Abandon(); }
};

}  // namespace ads::admob
