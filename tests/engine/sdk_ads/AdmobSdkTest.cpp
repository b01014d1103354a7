#include <atomic>
#include <optional>
#include <thread>

#include "StandInFixture.h"
#include "engine/core/AppLifecycle.h"
#include "engine/sdk/AdmobBannerView.h"
#include "engine/sdk/AdmobFullScreenAd.h"
#include "engine/sdk/AdmobNativeAd.h"
#include "engine/sdk/AdmobNativeAdLoader.h"

using namespace engine::sdk;

namespace {

class AdmobSdkTest : public StandInFixture {
protected:
    // Every test starts with SDKs already built; calling MakeSdks(settings) in a test sets them up
    // again with its own script.
    AdmobSdkTest() { MakeSdks(); }

    struct LoadAnswer {
        std::shared_ptr<AdmobFullScreenAd> ad;
        std::optional<AdmobError> error;
        bool answered = false;
        // Starts as true so that the check for false can pass only if the callback really ran away
        // from the main thread.
        bool onMainThread = true;
    };

    void LoadInterstitial(LoadAnswer& answer) {
        // The callback writes through a reference, so the answer must stay alive until the load
        // has been answered. Callers therefore advance time before their LoadAnswer leaves its
        // scope.
        admob->LoadInterstitialAd(
            "unit", {}, [&answer](std::shared_ptr<AdmobFullScreenAd> ad, std::optional<AdmobError> e) {
                answer.ad = std::move(ad);
                answer.error = std::move(e);
                answer.onMainThread = engine::MainLoop::OnMainThread();
                answer.answered = true;
            });
    }
};

}  // namespace

TEST_F(AdmobSdkTest, LoadsAnswerAfterTheirLatencyOnTheSdksOwnThread) {
    LoadAnswer answer;
    LoadInterstitial(answer);
    // One frame is not enough for the load latency; the answer is there after the second.
    Frame();
    EXPECT_FALSE(answer.answered);
    Frame();
    ASSERT_TRUE(answer.answered);
    EXPECT_FALSE(answer.onMainThread);
    ASSERT_TRUE(answer.ad);
    EXPECT_FALSE(answer.error);
    EXPECT_TRUE(answer.ad->CanShowAd());
    EXPECT_TRUE(Saw(R"(ad_load {"format":"interstitial","network":"admob","unit":"unit"})"));
    EXPECT_TRUE(Saw("ad_loaded"));
}

TEST_F(AdmobSdkTest, ScriptedErrorsComeFirstThenFillRateDecides) {
    auto settings = QuickSettings();
    settings.admob.format(AdFormat::Interstitial).errorCode = AdmobError::NetworkError;
    // With errorCount 2 the first two interstitial loads fail and the third gets through to the
    // fill rate.
    settings.admob.format(AdFormat::Interstitial).errorCount = 2;
    settings.admob.format(AdFormat::Rewarded).fillRate = 0.0;
    MakeSdks(settings);

    std::vector<int> codes;
    for (int i = 0; i < 3; ++i) {
        LoadAnswer answer;
        LoadInterstitial(answer);
        Pump(0.25);
        ASSERT_TRUE(answer.answered);
        // -1 marks a load without an error, so the three rounds read as network error, network
        // error, success.
        codes.push_back(answer.error ? answer.error->code : -1);
        // A load gives either an ad or an error, never both and never neither.
        EXPECT_EQ(static_cast<bool>(answer.ad), !answer.error);
    }
    EXPECT_EQ(codes, (std::vector<int>{AdmobError::NetworkError, AdmobError::NetworkError, -1}));

    std::optional<AdmobError> noFill;
    admob->LoadRewardedAd("unit", {}, [&](auto, std::optional<AdmobError> e) { noFill = e; });
    Pump(0.25);
    ASSERT_TRUE(noFill);
    // No error is scripted for rewarded ads, so this failure comes from the fill rate of 0 alone.
    EXPECT_EQ(noFill->code, AdmobError::NoFill);

    std::optional<AdmobError> invalid;
    admob->LoadAppOpenAd("", {}, [&](auto, std::optional<AdmobError> e) { invalid = e; });
    Pump(0.25);
    ASSERT_TRUE(invalid);
    EXPECT_EQ(invalid->code, AdmobError::InvalidRequest);
}

TEST_F(AdmobSdkTest, AFullScreenAdClosesOnlyOnceItsCloseButtonIsUp) {
    LoadAnswer answer;
    LoadInterstitial(answer);
    Pump(0.25);
    auto ad = answer.ad;
    ASSERT_TRUE(ad);
    std::vector<std::string> trace;
    ad->OnAdFullScreenContentOpened().Subscribe([&] { trace.push_back("opened"); }).Release();
    ad->OnAdFullScreenContentClosed().Subscribe([&] { trace.push_back("closed"); }).Release();
    ad->OnAdFullScreenContentFailed().Subscribe(
        [&](const AdmobError& e) { trace.push_back("failed " + e.message); }).Release();

    ad->Show();
    // Showing uses the ad up at once, without waiting for a frame or for the close.
    EXPECT_FALSE(ad->CanShowAd());
    auto session = host->CurrentFullScreen();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->options().format, AdFormat::Interstitial);
    EXPECT_FALSE(session->Close());  // the close button is not up yet
    // After one second the close button is up, so the Close call that was refused above is now
    // accepted.
    Pump(1.0);
    EXPECT_TRUE(session->CanClose());
    EXPECT_TRUE(session->Close());
    // The frame lets the close reach the host and the subscribers before both are checked.
    Frame();
    EXPECT_FALSE(host->CurrentFullScreen());
    EXPECT_EQ(trace, (std::vector<std::string>{"opened", "closed"}));

    ad->Show();  // an ad is shown once
    Frame();
    // The second Show ends in the failed event, so a caller waiting for an outcome still gets one.
    EXPECT_EQ(trace.back(), "failed The ad has already been shown.");
}

TEST_F(AdmobSdkTest, ARewardedAdGrantsItsRewardBeforeItReportsTheClose) {
    std::shared_ptr<AdmobFullScreenAd> ad;
    admob->LoadRewardedAd("unit", {}, [&](std::shared_ptr<AdmobFullScreenAd> a, auto) { ad = std::move(a); });
    Pump(0.25);
    ASSERT_TRUE(ad);
    std::vector<std::string> trace;
    ad->OnAdFullScreenContentClosed().Subscribe([&] { trace.push_back("closed"); }).Release();
    ad->Show([&](const AdmobReward&) { trace.push_back("reward"); });
    auto session = host->CurrentFullScreen();
    ASSERT_TRUE(session);
    Pump(1.0);
    // One second in, part of the reward time is still left and no callback has run; after the
    // second one the reward is earned.
    EXPECT_GT(session->RewardRemaining(), 0.0);
    EXPECT_TRUE(trace.empty());
    Pump(1.0);
    EXPECT_TRUE(session->RewardEarned());
    session->Close();
    Frame();
    // The order matters to callers that settle the reward when the ad closes: the grant has to be
    // there already.
    EXPECT_EQ(trace, (std::vector<std::string>{"reward", "closed"}));
    EXPECT_TRUE(Saw("ad_reward"));
}

TEST_F(AdmobSdkTest, DisplayFailuresAndASecondFullScreenAdReportFailed) {
    auto settings = QuickSettings();
    settings.admob.format(AdFormat::AppOpen).showFails = true;
    MakeSdks(settings);
    std::shared_ptr<AdmobFullScreenAd> appOpen, first, second;
    admob->LoadAppOpenAd("a", {}, [&](auto ad, auto) { appOpen = ad; });
    admob->LoadInterstitialAd("b", {}, [&](auto ad, auto) { first = ad; });
    admob->LoadInterstitialAd("c", {}, [&](auto ad, auto) { second = ad; });
    Pump(0.25);
    ASSERT_TRUE(appOpen && first && second);
    std::vector<std::string> failures;
    // Only the two ads that are expected to fail are watched, which keeps the list down to their
    // two messages.
    for (auto* ad : {&appOpen, &second})
        (*ad)->OnAdFullScreenContentFailed().Subscribe(
            [&](const AdmobError& e) { failures.push_back(e.message); }).Release();

    // The order of these calls sets up both failures. The app-open ad fails by script and leaves
    // the screen free, the first interstitial takes it, and the second then finds it occupied.
    appOpen->Show();
    first->Show();
    second->Show();
    Frame();
    EXPECT_EQ(failures, (std::vector<std::string>{"Scripted display failure.",
                                                  "Another full-screen ad is on the screen."}));
    // Unit "b" is the first interstitial, so the refused one did not replace it.
    EXPECT_EQ(host->CurrentFullScreen()->options().unitId, "b");

    // Destroying the ad on the screen takes it off without a close event.
    bool closed = false;
    first->OnAdFullScreenContentClosed().Subscribe([&] { closed = true; }).Release();
    first->Destroy();
    Frame();
    EXPECT_FALSE(host->CurrentFullScreen());
    EXPECT_FALSE(closed);
}

TEST_F(AdmobSdkTest, ABannerShowsWhenItLoadsUnlessHiddenAndGoesAwayWhenDestroyed) {
    auto banner = admob->CreateBannerView("banner", AdmobAdSize::Banner, AdmobAdPosition::Bottom);
    auto hidden = admob->CreateBannerView("hidden", AdmobAdSize::Banner, AdmobAdPosition::Bottom);
    // Atomic because load callbacks may arrive on the SDK's own thread while the test reads the
    // count.
    std::atomic<int> loaded{0};
    banner->OnBannerAdLoaded().Subscribe([&] { ++loaded; }).Release();
    banner->LoadAd({});
    // Hiding before the load must not cancel it: the banner loads unseen, and the later Show makes
    // it visible without another LoadAd.
    hidden->Hide();
    hidden->LoadAd({});
    EXPECT_EQ(host->VisibleBannerCount(), 0);
    Pump(0.25);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(banner->IsVisible());
    EXPECT_FALSE(hidden->IsVisible());
    EXPECT_EQ(host->VisibleBannerCount(), 1);
    hidden->Show();
    EXPECT_EQ(host->VisibleBannerCount(), 2);
    banner->Destroy();
    hidden->Hide();
    EXPECT_EQ(host->VisibleBannerCount(), 0);
    // Both banners are out of sight, but only the destroyed one has left the host's list; the
    // hidden one can still be shown again.
    EXPECT_EQ(host->Banners().size(), 1u);

    auto settings = QuickSettings();
    settings.admob.format(AdFormat::Banner).fillRate = 0;
    // Passes new settings to the running SDK instead of building it again, and the load that
    // follows already obeys the fill rate of 0.
    admob->SetSettings(settings);
    auto empty = admob->CreateBannerView("empty", AdmobAdSize::Banner, AdmobAdPosition::Bottom);
    std::optional<AdmobError> failure;
    empty->OnBannerAdLoadFailed().Subscribe([&](const AdmobError& e) { failure = e; }).Release();
    empty->LoadAd({});
    Pump(0.25);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code, AdmobError::NoFill);
    EXPECT_FALSE(empty->IsLoaded());
}

TEST_F(AdmobSdkTest, NativeLoadsDeliverACompleteTestCreative) {
    auto loader = admob->CreateNativeAdLoader("native");
    std::shared_ptr<AdmobNativeAd> ad;
    loader->OnNativeAdLoaded().Subscribe([&](const std::shared_ptr<AdmobNativeAd>& a) { ad = a; }).Release();
    loader->LoadAd({});
    Pump(0.25);
    // The remaining checks read through this pointer, so a missing ad has to stop the test here.
    ASSERT_TRUE(ad);
    EXPECT_FALSE(ad->GetHeadlineText().empty());
    EXPECT_FALSE(ad->GetBodyText().empty());
    EXPECT_FALSE(ad->GetCallToActionText().empty());
    EXPECT_FALSE(ad->GetAdvertiserText().empty());
    ASSERT_EQ(ad->GetImageTextures().size(), 1u);
    EXPECT_TRUE(ad->GetIconTexture());
    EXPECT_TRUE(ad->GetAdChoicesLogoTexture());
}

TEST_F(AdmobSdkTest, TheAppStateNotifierReportsBackgroundAndForeground) {
    std::vector<AdmobAppState> states;
    std::mutex m;
    admob->OnAppStateChanged().Subscribe([&](AdmobAppState s) {
        // The handler may be called away from the main thread, so appending is done under a lock.
        std::lock_guard lock(m);
        states.push_back(s);
    }).Release();
    // Pausing maps to Background and resuming to Foreground. Both are reported before a single
    // frame, and neither may be dropped or swapped.
    engine::AppLifecycle::ReportPause(true);
    engine::AppLifecycle::ReportPause(false);
    Frame();
    EXPECT_EQ(states, (std::vector<AdmobAppState>{AdmobAppState::Background, AdmobAppState::Foreground}));
}

TEST_F(AdmobSdkTest, InitialisationCompletesOnceAfterItsLatency) {
    int completions = 0;
    admob->Initialize([&](const AdmobInitializationStatus& status) {
        ++completions;
        EXPECT_FALSE(status.adapters.empty());
    });
    // Initialize must not finish inside the call itself; one frame later it is done and the
    // callback has run exactly once.
    EXPECT_FALSE(admob->IsInitialized());
    Frame();
    EXPECT_TRUE(admob->IsInitialized());
    EXPECT_EQ(completions, 1);
}
