/*
 * Drives the interstitial, rewarded and banner ads of the video ads controller against a scripted
 * SDK. Start builds the SDKs and the controller and pumps long enough for initialisation and the
 * first loads, so tests begin with ads ready unless their settings script a failure. ShowAndClose
 * then plays one full-screen show and returns its result, while requests are counted from the
 * ad_load events and failures read from the log.
 */
#include <optional>

#include "AdsFixture.h"
#include "ads/videoads/BannerAd.h"
#include "ads/videoads/InterAd.h"
#include "ads/videoads/RewardAd.h"
#include "ads/videoads/VideoAdsController.h"

using ads::AdsResult;
using engine::sdk::AdFormat;

namespace {

class VideoAdsFormatsTest : public AdsFixture {
protected:
    void Start(engine::sdk::AdSdkSettings settings = QuickSettings()) {
        MakeSdks(settings);
        controller = std::make_shared<ads::videoads::VideoAdsController>(
            ads::videoads::VideoAdsParameters{"1234567"}, true, videoAds);
        controller->StartLoadingAds();
        Pump(0.5);
    }

    // Shows the ad, lets it run for watchSeconds, closes it and returns what the callback
    // reported. When nothing reaches the screen there is no session, so watchSeconds has no effect
    // and the result comes from the callback alone.
    AdsResult ShowAndClose(ads::IFullScreenAd& ad, double watchSeconds) {
        std::optional<AdsResult> result;
        ad.ShowAd([&](AdsResult r) { result = r; });
        if (auto session = host->CurrentFullScreen()) {
            Pump(watchSeconds);
            session->Close();
        }
        // Gives a result that arrives after the close time to come in while the local it is
        // written to still exists.
        Pump(0.25);
        EXPECT_TRUE(result);
        // If the callback did not run, the check above has already failed; Error only lets the
        // test go on without reading an empty optional.
        return result.value_or(AdsResult::Error);
    }

    std::shared_ptr<ads::videoads::VideoAdsController> controller;
};

}  // namespace

TEST_F(VideoAdsFormatsTest, EveryFormatLoadsOnceTheSdkIsInitialised) {
    Start();
    EXPECT_EQ(videoAds->GameId(), "1234567");
    EXPECT_TRUE(videoAds->IsTestMode());
    EXPECT_TRUE(controller->InterAd->IsLoaded());
    EXPECT_TRUE(controller->RewardAd->IsLoaded());
    EXPECT_EQ(CountEvents("ad_load", "banner"), 1);
}

TEST_F(VideoAdsFormatsTest, WithoutInitialisationNothingLoadsAndShowsEndNotReady) {
    auto settings = QuickSettings();
    settings.videoAds.initError = "Invalid game id.";
    Start(settings);
    EXPECT_EQ(CountEvents("ad_load"), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Video Ads Initialization Failed: INVALID_ARGUMENT - Invalid game id."));
    EXPECT_EQ(ShowAndClose(*controller->InterAd, 0), AdsResult::NotReady);
    EXPECT_EQ(ShowAndClose(*controller->RewardAd, 0), AdsResult::NotReady);
    // Still 0 after both shows, so asking for an ad that is not ready does not start a load
    // either.
    EXPECT_EQ(CountEvents("ad_load"), 0);
}

TEST_F(VideoAdsFormatsTest, ASkippedShowStillCountsAsWatchedAndTheAdLoadsAgain) {
    Start();
    EXPECT_EQ(ShowAndClose(*controller->RewardAd, 1.0), AdsResult::Watched);  // closed before the end
    EXPECT_EQ(ShowAndClose(*controller->InterAd, 1.0), AdsResult::Watched);
    // One load came from Start and one followed the show, which makes 2 for each format.
    EXPECT_EQ(CountEvents("ad_load", "rewarded"), 2);
    EXPECT_EQ(CountEvents("ad_load", "interstitial"), 2);
    Pump(0.25);
    EXPECT_TRUE(controller->InterAd->IsLoaded());
}

// Both formats get the same scripted display failure, yet they report it differently, so callers
// cannot treat the two results alike.
TEST_F(VideoAdsFormatsTest, AFailedShowIsNotReadyForTheRewardedAdAndErrorForTheInterstitial) {
    auto settings = QuickSettings();
    settings.videoAds.format(AdFormat::Rewarded).showFails = true;
    settings.videoAds.format(AdFormat::Interstitial).showFails = true;
    Start(settings);
    EXPECT_EQ(ShowAndClose(*controller->RewardAd, 0), AdsResult::NotReady);
    EXPECT_EQ(ShowAndClose(*controller->InterAd, 0), AdsResult::Error);
    EXPECT_TRUE(
        log.Contains("VideoAds reward ad failed to show VIDEO_PLAYER_ERROR Scripted display failure."));
    EXPECT_TRUE(
        log.Contains("VideoAds inter ad failed to show VIDEO_PLAYER_ERROR Scripted display failure."));
}

TEST_F(VideoAdsFormatsTest, AFailedLoadIsLoggedAndNotRetriedByItself) {
    auto settings = QuickSettings();
    settings.videoAds.format(AdFormat::Interstitial).fillRate = 0;
    settings.videoAds.format(AdFormat::Banner).fillRate = 0;
    Start(settings);
    // Twenty seconds without a second request show that no retry is scheduled; the counts stay at
    // 1.
    Pump(20.0);
    EXPECT_FALSE(controller->InterAd->IsLoaded());
    EXPECT_EQ(CountEvents("ad_load", "interstitial"), 1);
    EXPECT_EQ(CountEvents("ad_load", "banner"), 1);
    EXPECT_TRUE(log.Contains("VideoAds inter ad failed to load: No fill."));
    EXPECT_TRUE(log.Contains("VideoAds banner ad failed to load: No fill."));
}

TEST_F(VideoAdsFormatsTest, TheBannerRaisesItsLoadedEventOnceAndHidesWithoutBeingDestroyed) {
    Start();
    int loaded = 0;
    // The handler stays subscribed after Release, as the count of 1 further down shows.
    controller->BannerAd->OnLoadedEvent().Subscribe([&](ads::IBannerAd&) { ++loaded; }).Release();
    controller->BannerAd->OnLoaded();
    controller->BannerAd->OnLoaded();
    EXPECT_EQ(loaded, 0);  // the real load came first and raised it already

    // This banner is not the controller's, so no load has raised its event yet. The first OnLoaded
    // by hand raises it and the second does not.
    auto fresh = std::make_shared<ads::videoads::BannerAd>(videoAds);
    fresh->OnLoadedEvent().Subscribe([&](ads::IBannerAd&) { ++loaded; }).Release();
    fresh->OnLoaded();
    fresh->OnLoaded();
    EXPECT_EQ(loaded, 1);

    EXPECT_EQ(videoAds->BannerPosition(), engine::sdk::VideoAdsBannerPosition::BottomCenter);
    controller->BannerAd->Show();
    EXPECT_TRUE(videoAds->IsBannerVisible());
    controller->BannerAd->Hide();
    EXPECT_FALSE(videoAds->IsBannerVisible());
    // Hiding leaves the banner loaded, so only its visibility has changed.
    EXPECT_TRUE(videoAds->IsBannerLoaded());
}
