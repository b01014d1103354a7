/*
 * Tests AdsController together with two simulated ad networks, from the consent step through
 * loading and showing to the cooldown. A typical test adjusts the settings, creates the SDKs and
 * then the facade, and pumps time so that ads can load. It then requests an ad, closes it through
 * the overlay host and checks the reported result. The facade, host, clock, log and recorded
 * events come from the fixture and are shared by the helpers, so the order of these steps matters.
 */
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "AdsFixture.h"
#include "ads/admob/AdmobController.h"
#include "ads/admob/BannerAd.h"
#include "ads/admob/ConsentFormRequester.h"
#include "ads/waterfalls/BannerAdWaterfall.h"
#include "ads/waterfalls/InterAdWaterfall.h"
#include "ads/waterfalls/RewardAdWaterfall.h"
#include "engine/core/AppLifecycle.h"

using ads::AdsController;
using ads::AdsResult;
using engine::sdk::AdFormat;

namespace {

class AdsControllerTest : public AdsFixture {
protected:
    // The facade with consent not required, after every ad of both networks has loaded.
    AdsController& Ready(engine::sdk::AdSdkSettings settings = QuickSettings()) {
        // The settings go into the SDKs before the facade exists, since the facade starts working
        // with them while time is pumped.
        MakeSdks(settings);
        auto& ads = MakeFacade();
        Pump(1.5);
        return ads;
    }

    // Requests an ad and records the one result it ends with.
    std::shared_ptr<std::optional<AdsResult>> Request(void (AdsController::*show)(ads::AdsCallback)) {
        // Shared with the callback, which may answer long after this helper has returned. An empty
        // optional means that no answer has come yet, so tests can tell "still showing" from a
        // result.
        auto result = std::make_shared<std::optional<AdsResult>>();
        (facade.Get()->*show)([result](AdsResult r) {
            EXPECT_FALSE(*result) << "a second result for one request";
            *result = r;
        });
        return result;
    }

    // A start with the consent form, which the user accepts.
    void StartAndAcceptTheConsentForm(const engine::sdk::AdSdkSettings& settings) {
        MakeSdks(settings);
        MakeFacade();
        Pump(2.0);
        ASSERT_TRUE(host->CurrentConsentDialog());
        host->CurrentConsentDialog()->Accept();
        Pump(1.5);
    }

    // Searches from the newest event backwards, so it names the network asked last; an empty
    // string means that no ad was requested at all.
    std::string LastRequestNetwork() const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->kind == "ad_request") return it->fields["network"];
        return {};
    }
};

}  // namespace

TEST_F(AdsControllerTest, StartUpLogsEachStepAndPublishesTheInstance) {
    EXPECT_FALSE(AdsController::Instance());
    auto& ads = MakeFacade();
    EXPECT_EQ(AdsController::Instance().Get(), &ads);
    for (const char* line : {"Создали AdsController", "Инициализировали водопады и таймер у AdsController",
                             "Создали адмоб контроллер", "Создали VideoAds контроллер"})
        EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_TRUE(ads.gameObject().GetComponent<ads::admob::ConsentFormRequester>());
    EXPECT_TRUE(ads.Timer()->IsTimerEnd());

    // A second facade stays inert; the first one stays the instance.
    auto other = scene.CreateGameObject("Other")->AddComponent<AdsController>(
        TestAdSettings(), blocking, AdsController::Sdks{admob, videoAds});
    EXPECT_FALSE(other->IsStarted());
    EXPECT_EQ(AdsController::Instance().Get(), &ads);
    // No time is pumped before the check, so the inert facade has to refuse within the call itself
    // rather than leave the caller waiting.
    std::optional<AdsResult> refused;
    other->ShowInterAd([&](AdsResult r) { refused = r; });
    EXPECT_EQ(refused, AdsResult::NotReady);

    // The instance is checked after a frame, once the scene could carry out the destruction. The
    // second facade still exists at that point and must not take over as the instance.
    scene.Destroy(ads.gameObject());
    facade = {};
    Frame();
    EXPECT_FALSE(AdsController::Instance());
}

TEST_F(AdsControllerTest, UntilTheConsentStepEndsEveryRequestIsNotReady) {
    auto settings = QuickSettings();
    settings.consent.required = true;
    MakeSdks(settings);
    auto& ads = MakeFacade();
    Pump(2.0);
    ASSERT_TRUE(host->CurrentConsentDialog());
    EXPECT_EQ(CountEvents("ad_load"), 0);
    // Dereferenced without pumping: while the dialog is open the refusal has to arrive during the
    // call.
    EXPECT_EQ(*Request(&AdsController::ShowInterAd), AdsResult::NotReady);
    EXPECT_TRUE(ads.InterWaterfall()->Ads().empty());

    // Declining ends the consent step just as accepting does. Loading then starts, and the refusal
    // is passed on to the second network.
    host->CurrentConsentDialog()->Decline();
    Pump(1.5);
    EXPECT_EQ(ads.InterWaterfall()->Ads().size(), 2u);
    EXPECT_GT(CountEvents("ad_load"), 0);
    EXPECT_EQ(videoAds->Consent(), false);  // told before it initialised
    EXPECT_TRUE(videoAds->IsInitialized());
}

// Covers a form that fails while consent is required: neither network may load in that run, yet
// the failure must not be remembered as an answer, so the following start asks again.
TEST_F(AdsControllerTest, WhenConsentIsRequiredAndFailsNothingLoadsAndTheFormIsAskedAgainNextStart) {
    auto settings = QuickSettings();
    settings.consent.required = true;
    settings.consent.formError = "The form could not load.";
    MakeSdks(settings);
    MakeFacade();
    Pump(3.0);
    EXPECT_EQ(CountEvents("ad_load"), 0);
    EXPECT_FALSE(videoAds->IsInitialized());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "реклама в этом запуске не загружается"));

    // The next start, with the form working.
    scene.Destroy(facade->gameObject());
    Frame();
    settings.consent.formError.clear();
    // A new host replaces that of the first start, so the dialog found next can only belong to the
    // second start.
    host = std::make_shared<engine::sdk::AdOverlayHost>();
    StartAndAcceptTheConsentForm(settings);
    // The count was 0 at the end of the first start, so each load counted here comes from the
    // second one.
    EXPECT_GT(CountEvents("ad_load"), 0);
    EXPECT_EQ(videoAds->Consent(), true);
}

TEST_F(AdsControllerTest, ThePrivacyChoicesShowTheConsentFormAgainAndTheNetworksFollowTheNewAnswer) {
    auto settings = QuickSettings();
    settings.consent.required = true;
    StartAndAcceptTheConsentForm(settings);
    ASSERT_EQ(videoAds->Consent(), true);

    bool done = false;
    facade->ShowPrivacyChoices([&] { done = true; });
    Pump(2.0);
    ASSERT_TRUE(host->CurrentConsentDialog());  // asked again, although it had been answered
    // The completion callback must wait for the user's answer; merely opening the form is not
    // enough.
    EXPECT_FALSE(done);
    host->CurrentConsentDialog()->Decline();
    Pump(1.5);
    EXPECT_TRUE(done);
    EXPECT_EQ(admob->Consent().choice(), engine::sdk::AdmobConsent::Choice::Declined);
    EXPECT_EQ(videoAds->Consent(), false);
    // The ads loaded before go on serving.
    auto inter = Request(&AdsController::ShowInterAd);
    CloseAd();
    EXPECT_EQ(*inter, AdsResult::Watched);
}

TEST_F(AdsControllerTest, TheFirstNetworkIsShownFirstAndTheSecondWhenTheFirstHasNoFill) {
    auto settings = QuickSettings();
    // Only rewarded ads of the first network are left without fill. Its interstitials still load,
    // so one test covers both the normal order and the fallback to the second network.
    settings.admob.format(AdFormat::Rewarded).fillRate = 0;
    Ready(settings);
    auto inter = Request(&AdsController::ShowInterAd);
    EXPECT_EQ(LastRequestNetwork(), "admob");
    EXPECT_EQ(host->CurrentFullScreen()->options().network, "admob");
    CloseAd();
    EXPECT_EQ(*inter, AdsResult::Watched);

    // The watched interstitial has started the cooldown, and a reward request made now would end
    // as NotReady before any network was asked.
    Pump(5.0);  // the cooldown
    auto reward = Request(&AdsController::ShowRewardAd);
    EXPECT_EQ(LastRequestNetwork(), "videoads");
    ASSERT_TRUE(host->CurrentFullScreen());
    EXPECT_EQ(host->CurrentFullScreen()->options().network, "videoads");
    CloseAd();
    EXPECT_EQ(*reward, AdsResult::Watched);
    EXPECT_TRUE(events.back().kind == "ad_result" || CountEvents("ad_result", "rewarded") == 1);
}

TEST_F(AdsControllerTest, WhileAnAdIsUpGameTimeStopsAndTouchesAreBlocked) {
    auto& ads = Ready();
    auto result = Request(&AdsController::ShowInterAd);
    EXPECT_TRUE(ads.IsAdsShowing());
    EXPECT_EQ(loop.TimeScale(), 0.0);
    EXPECT_TRUE(blocking->blocksRaycasts());
    // Taken once the ad is up. With a time scale of 0 the pumped second adds nothing to the game
    // clock, so the comparison can be exact.
    const double gameTime = loop.GameClock().Time();
    Pump(1.0);
    EXPECT_EQ(loop.GameClock().Time(), gameTime);
    CloseAd();
    EXPECT_EQ(*result, AdsResult::Watched);
    EXPECT_FALSE(ads.IsAdsShowing());
    EXPECT_EQ(loop.TimeScale(), 1.0);
    EXPECT_FALSE(blocking->blocksRaycasts());
}

TEST_F(AdsControllerTest, TheCooldownFollowsOnlyAWatchedAdAndRunsInRealTime) {
    auto settings = QuickSettings();
    // Makes the interstitial fail on show, which gives the Error result; the rewarded ads below
    // supply NotWatched and Watched.
    settings.admob.format(AdFormat::Interstitial).showFails = true;
    Ready(settings);
    // Neither an Error nor a NotWatched end holds back the next request.
    auto failed = Request(&AdsController::ShowInterAd);
    Pump(0.5);
    EXPECT_EQ(*failed, AdsResult::Error);
    auto closedEarly = Request(&AdsController::ShowRewardAd);
    // Closed right away, this rewarded ad counts as NotWatched. The next one is left up for 2 s
    // before it is closed and counts as Watched.
    CloseAd();
    EXPECT_EQ(*closedEarly, AdsResult::NotWatched);
    Pump(0.5);
    auto watched = Request(&AdsController::ShowRewardAd);
    ASSERT_TRUE(host->CurrentFullScreen());
    Pump(2.0);
    CloseAd();
    EXPECT_EQ(*watched, AdsResult::Watched);

    // Within the cooldown: NotReady at once, and nothing else changes.
    Pump(4.5);
    auto held = Request(&AdsController::ShowRewardAd);
    EXPECT_EQ(*held, AdsResult::NotReady);
    EXPECT_EQ(loop.TimeScale(), 1.0);
    EXPECT_FALSE(host->CurrentFullScreen());
    // The cooldown counts real time even while the game clock stands still.
    loop.SetTimeScale(0.0);
    // The request 4.5 s after the close was refused; these 0.5 s make it 5.0 s. If the cooldown
    // used game time, the stopped clock would add nothing and the next request would be refused
    // too.
    Pump(0.5);
    loop.SetTimeScale(1.0);
    auto allowed = Request(&AdsController::ShowRewardAd);
    // An empty result is the success case here: the show is under way, whereas a refusal would
    // have answered at once.
    EXPECT_FALSE(*allowed);
    EXPECT_TRUE(host->CurrentFullScreen());
    CloseAd();
}

// The callback runs while the first show still counts as showing. A request made from inside it is
// therefore refused instead of opening a second ad during the wind-up of the first.
TEST_F(AdsControllerTest, ARequestFromInsideAnotherShowsCallbackIsNotReady) {
    Ready();
    std::optional<AdsResult> inner;
    bool showingDuringCallback = false;
    facade->ShowInterAd([&](AdsResult) {
        showingDuringCallback = facade->IsAdsShowing();
        facade->ShowRewardAd([&](AdsResult r) { inner = r; });
    });
    CloseAd();
    EXPECT_TRUE(showingDuringCallback);
    EXPECT_EQ(inner, AdsResult::NotReady);
}

// An exception from the caller must not skip the end of the show: the showing flag and the time
// scale are restored, the cooldown starts, and the exception ends up in the log instead of leaving
// CloseAd.
TEST_F(AdsControllerTest, TheShowEndsEvenWhenTheCallersCallbackThrows) {
    auto& ads = Ready();
    ads.ShowInterAd([](AdsResult) { throw std::runtime_error("caller failed"); });
    CloseAd();
    EXPECT_FALSE(ads.IsAdsShowing());
    EXPECT_EQ(loop.TimeScale(), 1.0);
    EXPECT_FALSE(ads.Timer()->IsTimerEnd());  // it was watched: the cooldown runs
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "caller failed"));
}

TEST_F(AdsControllerTest, AShowThatNeverReportsBackEndsWithErrorAfterAMinuteInFocus) {
    auto& ads = Ready();
    auto result = Request(&AdsController::ShowInterAd);
    engine::AppLifecycle::ReportFocus(false);
    // Longer than the whole time limit, so a wait that also counted unfocused time would already
    // have ended with Error.
    Pump(70.0);  // out of focus: the wait does not count
    EXPECT_FALSE(*result);
    engine::AppLifecycle::ReportFocus(true);
    // 59.5 s in focus stay just under the limit; the further 1.0 s brings the total to 60.5 s and
    // ends the show.
    Pump(59.5);
    EXPECT_FALSE(*result);
    Pump(1.0);
    EXPECT_EQ(*result, AdsResult::Error);
    EXPECT_FALSE(ads.IsAdsShowing());
    EXPECT_EQ(loop.TimeScale(), 1.0);
    // The ad that never answered is taken off the screen and its format loads a new one, so the
    // next request is served by the first network again instead of failing for the rest of the run.
    EXPECT_FALSE(host->CurrentFullScreen());
    // Gives the replacement ad time to load before the next request.
    Pump(2.0);
    auto next = Request(&AdsController::ShowInterAd);
    EXPECT_EQ(LastRequestNetwork(), engine::sdk::AdmobSdk::NetworkName);
    CloseAd();
    EXPECT_EQ(*next, AdsResult::Watched);
    // Closing the later ad must not reach the first request's callback, so its Error still stands.
    EXPECT_EQ(*result, AdsResult::Error);
}

TEST_F(AdsControllerTest, TheWatchdogEndsEachFormatsShowSoThatItLoadsAgain) {
    // The network never answers the show: the format itself must end it and load the next ad, or
    // every later request of that format ends NotReady for the rest of the run.
    struct Case {
        const char* name;
        void (AdsController::*show)(ads::AdsCallback);
    };
    const Case cases[] = {
        {"inter", &AdsController::ShowInterAd},
        {"reward", &AdsController::ShowRewardAd},
        {"app open", &AdsController::ShowAppOpenAd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round builds its own SDKs and facade, so a format cannot profit from an ad or a
        // state left by the one before.
        Ready();
        auto stuck = Request(c.show);
        ASSERT_EQ(LastRequestNetwork(), engine::sdk::AdmobSdk::NetworkName);
        // Nothing closes the ad, so half a second past the minute the time limit has to end the
        // show.
        Pump(60.5);
        EXPECT_EQ(*stuck, AdsResult::Error);
        Pump(2.0);
        auto again = Request(c.show);
        EXPECT_EQ(LastRequestNetwork(), engine::sdk::AdmobSdk::NetworkName);
        CloseAd();
        EXPECT_TRUE(*again);
        // How the second show ends depends on the format, so any answer but NotReady will do.
        // value_or turns a missing answer into NotReady, which fails as well.
        EXPECT_NE(again->value_or(AdsResult::NotReady), AdsResult::NotReady);
        scene.Destroy(facade->gameObject());
        // The old facade has to be gone before the next round, because a facade created beside a
        // living one stays inert.
        scene.ProcessDestroyed();
        facade = {};
        Pump(0.25);
    }
}

TEST_F(AdsControllerTest, ReturningToTheForegroundShowsAnAppOpenAdButNotOverAnotherAd) {
    Ready();
    // Pausing and resuming stands for the app going to the background and coming back.
    engine::AppLifecycle::ReportPause(true);
    engine::AppLifecycle::ReportPause(false);
    Pump(0.25);
    ASSERT_TRUE(host->CurrentFullScreen());
    EXPECT_EQ(host->CurrentFullScreen()->options().format, AdFormat::AppOpen);
    CloseAd();
    EXPECT_EQ(CountEvents("ad_result", "app_open"), 1);

    // Lets any cooldown run out, so that the interstitial is not refused.
    Pump(5.0);
    auto inter = Request(&AdsController::ShowInterAd);
    engine::AppLifecycle::ReportPause(true);
    engine::AppLifecycle::ReportPause(false);
    Pump(0.25);
    EXPECT_EQ(host->CurrentFullScreen()->options().format, AdFormat::Interstitial);
    EXPECT_EQ(CountEvents("ad_result", "app_open"), 2);  // the refused one
    // The interstitial is still open, so the newest event is the refusal of the app-open ad, not
    // the end of a show.
    EXPECT_EQ(events.back().fields.value("result", ""), "NotReady");
    CloseAd();
    EXPECT_EQ(*inter, AdsResult::Watched);
}

TEST_F(AdsControllerTest, OfflineNoNetworkFillsAndEveryFormatLoadsOnceTheConnectionReturns) {
    bool online = false;
    MakeSdks();
    // Both lambdas read the same local flag by reference, so changing `online` later switches the
    // two networks together in the middle of the test.
    admob->SetConnectivity([&] { return online; });
    videoAds->SetConnectivity([&] { return online; });
    auto& ads = MakeFacade();
    Pump(3.0);
    // Every load of both networks failed for want of a connection, and nothing is offered.
    int admobNetworkErrors = 0, videoAdsNoConnection = 0;
    for (const auto& e : events) {
        if (e.kind == "ad_loaded") ADD_FAILURE() << "loaded offline: " << e.fields.dump();
        if (e.kind != "ad_load_failed") continue;
        if (e.fields["network"] == "admob" && e.fields["code"] == engine::sdk::AdmobError::NetworkError)
            ++admobNetworkErrors;
        if (e.fields["network"] == "videoads" && e.fields["code"] == "NO_CONNECTION") ++videoAdsNoConnection;
    }
    EXPECT_GE(admobNetworkErrors, 5);    // app open, banner, interstitial, rewarded, native
    EXPECT_GE(videoAdsNoConnection, 3);  // banner, interstitial, rewarded
    // Pumped before each check, so a delayed show would be noticed as well as an immediate one.
    for (auto show :
         {&AdsController::ShowInterAd, &AdsController::ShowRewardAd, &AdsController::ShowAppOpenAd}) {
        auto result = Request(show);
        Pump(0.5);
        EXPECT_EQ(*result, AdsResult::NotReady);
        EXPECT_FALSE(host->CurrentFullScreen());
    }

    // Back online: within the longest back-off every format of both networks has an ad again.
    online = true;
    Pump(9.0);
    EXPECT_TRUE(admob->IsOnline());
    for (const auto& [network, format] :
         std::vector<std::pair<std::string, std::string>>{{"admob", "interstitial"},
                                                          {"admob", "rewarded"},
                                                          {"admob", "app_open"},
                                                          {"admob", "banner"},
                                                          {"admob", "native"},
                                                          {"videoads", "interstitial"},
                                                          {"videoads", "rewarded"},
                                                          {"videoads", "banner"}}) {
        // No ad_loaded event may have occurred offline, as the loop above checks, so a match found
        // here dates from after the connection returned.
        bool loaded = false;
        for (const auto& e : events)
            loaded = loaded || (e.kind == "ad_loaded" && e.fields["network"] == network &&
                                e.fields["format"] == format);
        EXPECT_TRUE(loaded) << network << " " << format;
    }
    auto inter = Request(&AdsController::ShowInterAd);
    ASSERT_TRUE(host->CurrentFullScreen());
    CloseAd();
    EXPECT_EQ(*inter, AdsResult::Watched);

    // Ads loaded while online are not shown once the connection is gone again, on either network.
    Pump(6.0);  // past the cool-down
    // Makes sure that an ad is ready, so that the NotReady below is due to the lost connection and
    // not to an empty waterfall.
    ASSERT_TRUE(ads.RewardWaterfall()->GetLoadedAd());
    online = false;
    auto reward = Request(&AdsController::ShowRewardAd);
    Pump(0.5);
    EXPECT_EQ(*reward, AdsResult::NotReady);
    EXPECT_FALSE(host->CurrentFullScreen());
    EXPECT_FALSE(ads.IsAdsShowing());
    EXPECT_EQ(loop.TimeScale(), 1.0);
}

TEST_F(AdsControllerTest, OnlyOneBannerIsEverShownAndHideBannerHoldsForItEvenBeforeItLoads) {
    auto settings = QuickSettings();
    settings.admob.format(AdFormat::Banner).latency = 3.0;  // the second network's banner loads first
    MakeSdks(settings);
    auto& ads = MakeFacade();
    // Called before any banner has loaded, so the wish to hide has to be remembered and applied
    // when the second network's banner arrives.
    ads.HideBanner();
    Pump(1.5);
    EXPECT_TRUE(videoAds->IsBannerLoaded());
    EXPECT_EQ(host->VisibleBannerCount(), 0);
    ads.ShowBanner();
    EXPECT_TRUE(videoAds->IsBannerVisible());
    // 1.5 s and 3.0 s make 4.5 s, well past the first network's 3.0 s latency. Both banners now
    // exist, yet only the one already on screen is visible.
    Pump(3.0);  // the first network's banner loads later and stays hidden
    EXPECT_EQ(host->VisibleBannerCount(), 1);
    EXPECT_EQ(host->Banners().size(), 2u);
    ads.HideBanner();
    EXPECT_EQ(host->VisibleBannerCount(), 0);
    ads.ShowBanner();
    EXPECT_EQ(host->VisibleBannerCount(), 1);
    // Hiding and showing again returns to the same banner, although the first network's has loaded
    // by now.
    EXPECT_TRUE(videoAds->IsBannerVisible());
}

TEST_F(AdsControllerTest, TheBannerThatLoadsFirstIsTheOneShown) {
    auto settings = QuickSettings();
    // Delays the second network's banner so that the first network's wins. Ready pumps 1.5 s, more
    // than this 1.0 s, so the slower banner has time to arrive and must still stay hidden.
    settings.videoAds.format(AdFormat::Banner).latency = 1.0;
    auto& ads = Ready(settings);
    EXPECT_EQ(host->VisibleBannerCount(), 1);
    EXPECT_FALSE(videoAds->IsBannerVisible());
    EXPECT_EQ(ads.BannerWaterfall()->FirstLoadedBanner(), ads.AdmobController->BannerAd);
}
