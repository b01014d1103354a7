/*
 * Drives the AdMob formats against a scripted SDK and checks their requests, show results, retries
 * and log lines in simulated time. Start builds the SDK from the given settings, initializes the
 * controller and pumps one second; tests about the moments before that build the controller
 * themselves. Show stores each show's result in a shared slot that LastResult reads after more
 * frames have passed, and the events list is used to count requests.
 */
#include <optional>

#include "AdsFixture.h"
#include "ads/admob/AdmobController.h"
#include "ads/admob/AppOpenAdController.h"
#include "ads/admob/BannerAd.h"
#include "ads/admob/InterAd.h"
#include "ads/admob/RewardAd.h"
#include "ads/admob/native/NativeAdController.h"
#include "engine/sdk/AdmobBannerView.h"

using ads::AdsResult;
using engine::sdk::AdFormat;

namespace {

class AdmobFormatsTest : public AdsFixture {
protected:
    // Scripted failures have to be in the settings before this call, since the first requests go
    // out during its pump.
    void Start(engine::sdk::AdSdkSettings settings = QuickSettings(), bool isTest = true) {
        MakeSdks(settings);
        ads::admob::AdmobParameters parameters;
        // These names differ from the test units, so a request's unit tells which set of keys was
        // used.
        parameters.Keys = {"prod-banner", "prod-inter", "prod-reward", "prod-native", "prod-open"};
        controller = ads::admob::AdmobController::Create(parameters, isTest, admob);
        controller->Initialize();
        // An answer takes 0.25 s and reaches the controller a frame later, so one second is enough
        // for a first load to finish or fail.
        Pump(1.0);
    }

    std::optional<AdsResult> Show(ads::IFullScreenAd& ad) {
        // The slot is shared because the ad can answer long after Show has returned, when a local
        // variable would be gone.
        auto result = std::make_shared<std::optional<AdsResult>>();
        ad.ShowAd([result](AdsResult r) {
            EXPECT_FALSE(*result) << "a second result for one show";
            *result = r;
        });
        shown.push_back(result);
        // This holds a value only if the ad answered during the ShowAd call itself, as it does for
        // NotReady; otherwise it is empty.
        return *result;
    }
    std::optional<AdsResult> LastResult() const { return *shown.back(); }

    std::shared_ptr<ads::admob::AdmobController> controller;
    std::vector<std::shared_ptr<std::optional<AdsResult>>> shown;
};

}  // namespace

TEST_F(AdmobFormatsTest, InTestModeEveryFormatLoadsFromTheTestUnits) {
    Start();
    std::vector<std::string> units;
    for (const auto& e : events)
        if (e.kind == "ad_load") units.push_back(e.fields["unit"]);
    const auto& test = ads::admob::AdmobKeys::TestKeys;
    // Initialised: app-open, banner, interstitial, rewarded and native, in that order.
    EXPECT_EQ(units, (std::vector<std::string>{test.AppOpenAdId, test.BannerAdId, test.InterstitialAdId,
                                               test.RewardedAdId, test.NativeAdId}));
    EXPECT_TRUE(controller->InterAd->IsLoaded());
    EXPECT_TRUE(controller->RewardAd->IsLoaded());
    EXPECT_TRUE(controller->AppOpenAd->IsLoaded());

    // The first run's events are dropped so that the index below counts from the second start.
    events.clear();
    controller = nullptr;
    Start(QuickSettings(), false);
    // App-open is the first format to load, and its request is expected right after one other
    // event, hence index 1.
    EXPECT_EQ(events[1].fields["unit"], "prod-open");
}

TEST_F(AdmobFormatsTest, NothingLoadsBeforeInitialisationAndShowsThenEndNotReady) {
    MakeSdks();
    controller = ads::admob::AdmobController::Create({}, true, admob);
    // Without Initialize this call must send no request, even after half a second.
    controller->LoadAd();
    Pump(0.5);
    EXPECT_EQ(CountEvents("ad_load"), 0);
    // The comparison is with Show's direct return value, so the refusal has to come at once and
    // not in a later frame.
    EXPECT_EQ(Show(*controller->InterAd), AdsResult::NotReady);
    EXPECT_EQ(Show(*controller->RewardAd), AdsResult::NotReady);
}

TEST_F(AdmobFormatsTest, HandlersReachTheFormatsOnlyOnTheMainLoop) {
    MakeSdks();
    controller = ads::admob::AdmobController::Create({}, true, admob);
    controller->Initialize();
    Frame();
    // The SDK has reported on its thread; the controller learns it in the next frame, not before.
    EXPECT_TRUE(admob->IsInitialized());
    EXPECT_FALSE(controller->IsInitialized());
    Frame();
    EXPECT_TRUE(controller->IsInitialized());
    EXPECT_TRUE(controller->InterAd->IsLoading());
    // The answer is now recorded on the SDK's side, but the format still counts as not loaded
    // until the next frame delivers it.
    Pump(0.25);
    EXPECT_EQ(CountEvents("ad_loaded", "interstitial"), 1);
    EXPECT_FALSE(controller->InterAd->IsLoaded());
    Frame();
    EXPECT_TRUE(controller->InterAd->IsLoaded());
    EXPECT_FALSE(controller->InterAd->IsLoading());
}

TEST_F(AdmobFormatsTest, AClosedInterstitialReportsWatchedAndTheNextOneIsRequested) {
    Start();
    Show(*controller->InterAd);
    EXPECT_FALSE(LastResult());
    CloseAd();
    EXPECT_EQ(LastResult(), AdsResult::Watched);
    // One request came from Start and the second from the close.
    EXPECT_EQ(CountEvents("ad_load", "interstitial"), 2);
    Pump(0.5);
    EXPECT_TRUE(controller->InterAd->IsLoaded());
}

TEST_F(AdmobFormatsTest, ADisplayFailureReportsErrorAndRequestsAnotherAdAtOnce) {
    auto settings = QuickSettings();
    settings.admob.format(AdFormat::Interstitial).showFails = true;
    Start(settings);
    Show(*controller->InterAd);
    // Two frames are enough for the failure to reach the caller. No back-off passes in them, so
    // the second request cannot be a delayed retry.
    Frame();
    Frame();
    EXPECT_EQ(LastResult(), AdsResult::Error);
    EXPECT_EQ(CountEvents("ad_load", "interstitial"), 2);
}

TEST_F(AdmobFormatsTest, ARewardedAdReportsOnlyWhenItClosesAndStaysUpAfterTheReward) {
    Start();
    Show(*controller->RewardAd);
    auto session = host->CurrentFullScreen();
    ASSERT_TRUE(session);
    Pump(1.0);
    // The ad has been up for 1 s here; the second ad below is left up for 2.25 s and earns its
    // reward.
    session->Close();  // before the reward
    Pump(0.25);
    EXPECT_EQ(LastResult(), AdsResult::NotWatched);

    Pump(0.5);
    ASSERT_TRUE(controller->RewardAd->IsLoaded());
    Show(*controller->RewardAd);
    session = host->CurrentFullScreen();
    Pump(2.25);
    ASSERT_TRUE(session->RewardEarned());
    // The reward has come; the ad is still on the screen and the caller still waits.
    EXPECT_TRUE(session->IsOpen());
    EXPECT_FALSE(LastResult());
    // The two requests are the one from Start and the one after the early close. Earning the
    // reward asks for no new ad; the third request comes only after this ad closes.
    EXPECT_EQ(CountEvents("ad_load", "rewarded"), 2);
    session->Close();
    Pump(0.25);
    EXPECT_EQ(LastResult(), AdsResult::Watched);
    EXPECT_EQ(CountEvents("ad_load", "rewarded"), 3);
}

TEST_F(AdmobFormatsTest, FailedLoadsRetryAfterTwoFourEightAndEightSeconds) {
    auto settings = QuickSettings();
    settings.admob.format(AdFormat::AppOpen).errorCode = engine::sdk::AdmobError::NetworkError;
    settings.admob.format(AdFormat::AppOpen).errorCount = 4;
    Start(settings);
    // Four back-offs take 2 + 4 + 8 + 8 = 22 s and five answers 1.25 s, so the whole sequence fits
    // well within the pump.
    Pump(40.0);
    const auto loads = EventTimes("ad_load", "app_open");
    // Four scripted errors and the load that succeeds make five requests.
    ASSERT_EQ(loads.size(), 5u);
    // Each answer comes 0.25 s after its request, then the back-off runs, then one frame passes.
    std::vector<double> gaps;
    for (std::size_t i = 1; i < loads.size(); ++i) gaps.push_back(loads[i] - loads[i - 1] - 0.25);
    // The first two requests lie a little over 2.25 s apart; less the 0.25 s answer that leaves 2
    // s and a frame, and rounding down removes the frame.
    for (double& gap : gaps) gap = std::floor(gap);
    EXPECT_EQ(gaps, (std::vector<double>{2.0, 4.0, 8.0, 8.0}));
    EXPECT_TRUE(controller->AppOpenAd->IsLoaded());
    // A successful load resets the attempt count, so a later failure would start again from the
    // shortest delay.
    EXPECT_EQ(controller->AppOpenAd->RetryDelayer().RetryAttempt(), 0);
    EXPECT_EQ(log.Count("Admob app open ad LoadAdError message is Scripted load error."), 4);
}

TEST_F(AdmobFormatsTest, NoFillStopsAFormatForTheRun) {
    auto settings = QuickSettings();
    settings.admob.format(AdFormat::Rewarded).fillRate = 0;
    Start(settings);
    // Long enough to expose a retry: the back-offs of 2, 4 and 8 s would have ended after about 14
    // s.
    Pump(20.0);
    EXPECT_EQ(CountEvents("ad_load", "rewarded"), 1);
    EXPECT_TRUE(controller->RewardAd->IsRecieveNoFill());
    EXPECT_EQ(Show(*controller->RewardAd), AdsResult::NotReady);
    // Even a direct request is ignored once no fill has been received, so the count below stays at
    // one.
    controller->RewardAd->LoadAd();
    Pump(1.0);
    EXPECT_EQ(CountEvents("ad_load", "rewarded"), 1);
    EXPECT_TRUE(log.Contains("Admob reward ad LoadAdError message is No fill."));
}

TEST_F(AdmobFormatsTest, ABannerWhoseFirstLoadFailsLoadsANewViewAfterTheBackOff) {
    auto settings = QuickSettings();
    settings.admob.format(AdFormat::Banner).errorCode = engine::sdk::AdmobError::NetworkError;
    settings.admob.format(AdFormat::Banner).errorCount = 1;
    Start(settings);
    // The first load has already failed during Start. The old view is kept here so that it can be
    // compared with its replacement and asked whether it was destroyed.
    auto firstView = controller->BannerAd->View();
    int loadedEvents = 0;
    controller->BannerAd->OnLoadedEvent().Subscribe([&](ads::IBannerAd&) { ++loadedEvents; }).Release();
    // With the second from Start this makes 3.5 s, enough for the failed answer, the 2 s back-off
    // and the second answer.
    Pump(2.5);
    EXPECT_EQ(CountEvents("ad_load", "banner"), 2);
    ASSERT_TRUE(controller->BannerAd->View());
    EXPECT_NE(controller->BannerAd->View(), firstView);
    EXPECT_TRUE(firstView->IsDestroyed());
    EXPECT_EQ(loadedEvents, 1);
    // Loaded but hidden until the waterfall shows it.
    EXPECT_FALSE(controller->BannerAd->View()->IsVisible());
    controller->BannerAd->Show();
    EXPECT_TRUE(controller->BannerAd->View()->IsVisible());
    EXPECT_EQ(host->VisibleBannerCount(), 1);
    EXPECT_TRUE(log.Contains("Admob banner ad LoadAdError message is Scripted load error."));
    // The standard banner at the bottom, as the first view was.
    EXPECT_EQ(controller->BannerAd->View()->position(), engine::sdk::AdmobAdPosition::Bottom);
    EXPECT_EQ(firstView->position(), engine::sdk::AdmobAdPosition::Bottom);
}

// Each format names itself in its load-failure line.
TEST_F(AdmobFormatsTest, EachFormatsLoadFailureLogsItsOwnName) {
    // The native format is not in this table.
    const std::vector<std::pair<AdFormat, std::string>> formats = {
        {AdFormat::Interstitial, "Admob inter ad LoadAdError message is Scripted load error."},
        {AdFormat::Rewarded, "Admob reward ad LoadAdError message is Scripted load error."},
        {AdFormat::AppOpen, "Admob app open ad LoadAdError message is Scripted load error."},
        {AdFormat::Banner, "Admob banner ad LoadAdError message is Scripted load error."},
    };
    auto settings = QuickSettings();
    for (const auto& [format, line] : formats) {
        settings.admob.format(format).errorCode = engine::sdk::AdmobError::NetworkError;
        // One error each, and Start's single second ends before the 2 s back-off does, so each
        // line is expected exactly once.
        settings.admob.format(format).errorCount = 1;
    }
    Start(settings);
    for (const auto& [format, line] : formats) EXPECT_EQ(log.Count(line), 1) << line;
}
