/*
 * Creates AdMob's ad objects and starts them loading once the SDK is ready. Create wires the
 * objects together, Initialize starts the SDK, and its completion is handed to the main loop,
 * where OnInitializationComplete sets the flag and calls LoadAd.
 */
#include "ads/admob/AdmobController.h"

#include "ads/admob/AppOpenAdController.h"
#include "ads/admob/BannerAd.h"
#include "ads/admob/InterAd.h"
#include "ads/admob/MainLoopHandoff.h"
#include "ads/admob/RewardAd.h"
#include "ads/admob/native/NativeAdController.h"
#include "engine/sdk/AdmobSdk.h"

namespace ads::admob {

// Works in two steps because the ads need a weak pointer to their owner, which does not exist
// until make_shared has returned. The private Token keeps other code from skipping this and
// constructing a controller without ads.
std::shared_ptr<AdmobController> AdmobController::Create(AdmobParameters parameters, bool isTest,
                                                         std::shared_ptr<engine::sdk::AdmobSdk> sdk) {
    auto controller =
        std::make_shared<AdmobController>(Token{}, std::move(parameters), isTest, std::move(sdk));
    const AdmobKeys& keys = controller->_keys;
    // Weak, since the controller owns the ads: a strong pointer back would form a cycle that is
    // never freed.
    std::weak_ptr<AdmobController> owner = controller;
    controller->BannerAd = std::make_shared<admob::BannerAd>(keys.BannerAdId, owner);
    controller->InterAd = std::make_shared<admob::InterAd>(keys.InterstitialAdId, owner);
    controller->RewardAd = std::make_shared<admob::RewardAd>(keys.RewardedAdId, owner);
    controller->NativeAdController = std::make_shared<admob::NativeAdController>(keys.NativeAdId, owner);
    controller->AppOpenAd = std::make_shared<AppOpenAdController>(keys.AppOpenAdId, owner);
    return controller;
}

AdmobController::AdmobController(Token, AdmobParameters parameters, bool isTest,
                                 std::shared_ptr<engine::sdk::AdmobSdk> sdk)
    : Parameters(std::move(parameters)),
      _sdk(std::move(sdk)),
      _keys(isTest ? AdmobKeys::TestKeys : Parameters.Keys) {}

void AdmobController::Initialize() {
    std::weak_ptr<AdmobController> weak = weak_from_this();
    _sdk->Initialize([weak](const engine::sdk::AdmobInitializationStatus& status) {
        // The status is copied into the task because the reference may not outlive the callback.
        // The weak pointer keeps a pending callback from holding the controller alive.
        PostToMainLoop(weak, [status](AdmobController& self) { self.OnInitializationComplete(status); });
    });
}

// The status is not examined: any completion report starts the loading.
void AdmobController::OnInitializationComplete(const engine::sdk::AdmobInitializationStatus&) {
    _isInitialized = true;
    LoadAd();
}

void AdmobController::LoadAd() {
    AppOpenAd->LoadAd();
    BannerAd->LoadAd();
    InterAd->LoadAd();
    RewardAd->LoadAd();
    NativeAdController->LoadAd();
}

}  // namespace ads::admob
