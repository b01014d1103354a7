/*
 * Looks up the ads facade on every call instead of keeping it, so one that comes or goes between
 * calls is noticed.
 */
#include "ui/popups/AdsControllerFacade.h"

#include "ads/AdsController.h"
#include "engine/core/Log.h"

namespace ui {
namespace {
// Runs the callback before the show call returns, so a caller must have its state ready by then.
// An empty callback is skipped.
void NotReady(const ads::AdsCallback& callback) {
    engine::Log::Warning("An ad was asked for while the ads facade is not there.");
    if (callback) callback(ads::AdsResult::NotReady);
}
}  // namespace

void AdsControllerFacade::ShowInterAd(ads::AdsCallback callback) {
    if (auto facade = ads::AdsController::Instance())
        facade->ShowInterAd(std::move(callback));
    else
        NotReady(callback);
}

void AdsControllerFacade::ShowRewardAd(ads::AdsCallback callback) {
    if (auto facade = ads::AdsController::Instance())
        facade->ShowRewardAd(std::move(callback));
    else
        NotReady(callback);
}

void AdsControllerFacade::ShowBanner() {
    if (auto facade = ads::AdsController::Instance()) facade->ShowBanner();
}

void AdsControllerFacade::HideBanner() {
    if (auto facade = ads::AdsController::Instance()) facade->HideBanner();
}

}  // namespace ui
