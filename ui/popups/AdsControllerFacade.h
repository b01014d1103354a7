#pragma once
#include "ads/IAdsFacade.h"

namespace ui {

// Forwards to the app's ads facade (AdsController::Instance()). While no facade lives (it has not
// started yet, or the scene is going), shows end with NotReady at once and banner calls do nothing,
// so no caller waits on an ad that cannot come.
class AdsControllerFacade final : public ads::IAdsFacade {
public:
    void ShowInterAd(ads::AdsCallback callback) override;
    void ShowRewardAd(ads::AdsCallback callback) override;
    void ShowBanner() override;
    void HideBanner() override;
};

}  // namespace ui
