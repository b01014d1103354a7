/*
 * Tests the building blocks under the facade in isolation: the retry delayer and cooldown timer on
 * a bare main loop, and the waterfalls with fake ads. The timing tests step frames by hand and
 * measure the real clock. The waterfall tests set a fake's loaded flag, request a show, and call
 * Finish to play the network's answer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "FakeAds.h"
#include "ads/AdsTimer.h"
#include "ads/contracts/RequestRetryDelayer.h"
#include "ads/waterfalls/AppOpenAdWaterfall.h"
#include "ads/waterfalls/BannerAdWaterfall.h"
#include "ads/waterfalls/InterAdWaterfall.h"
#include "ads/waterfalls/RewardAdWaterfall.h"
#include "engine/core/MainLoop.h"

using ads::AdsResult;

namespace {
// An eighth of a second is exact in binary, so summed frame times can be compared for equality.
constexpr double kFrame = 0.125;

// Real seconds until the task completes, stepping whole frames.
double SecondsUntilDone(engine::MainLoop& loop, const engine::Task<void>& task) {
    // The frame limit, 1250 s of loop time, ends the test with a wrong duration instead of a hang
    // when the task does not complete.
    const double start = loop.RealClock().Time();
    for (int i = 0; i < 10'000 && !task.IsCompleted(); ++i) loop.Step(kFrame);
    return loop.RealClock().Time() - start;
}
}  // namespace

TEST(RequestRetryDelayer, WaitsDoubleUpToTheCapAndStartOverAfterAReset) {
    engine::MainLoop loop;
    ads::RequestRetryDelayer delayer(3);
    std::vector<double> waits;
    for (int i = 0; i < 4; ++i) {
        auto wait = delayer.Wait();
        waits.push_back(SecondsUntilDone(loop, wait));
    }
    // The 3 given to the delayer caps the doubling: waits of 2, 4 and 8 s, then 8 s again for the
    // fourth.
    EXPECT_EQ(waits, (std::vector<double>{2.0, 4.0, 8.0, 8.0}));
    delayer.Reset();
    auto wait = delayer.Wait();
    EXPECT_EQ(SecondsUntilDone(loop, wait), 2.0);
}

TEST(RequestRetryDelayer, WaitsInRealTimeWhileTheGameClockIsStopped) {
    engine::MainLoop loop;
    loop.SetTimeScale(0.0);
    ads::RequestRetryDelayer delayer(3);
    auto wait = delayer.Wait();
    EXPECT_EQ(SecondsUntilDone(loop, wait), 2.0);
}

TEST(AdsTimer, StartsEndedAndRunsItsCooldownOnTheRealClock) {
    engine::MainLoop loop;
    ads::AdsTimer timer(1.2509f);  // truncated to 1.250 s
    EXPECT_TRUE(timer.IsTimerEnd());
    loop.SetTimeScale(0.0);
    timer.StartTimer();
    // Nine frames make 1.125 s, short of the limit; the tenth reaches exactly 1.250 s. Without the
    // truncation, 1.2509 s would need an eleventh.
    for (int i = 0; i < 9; ++i) loop.Step(kFrame);
    EXPECT_FALSE(timer.IsTimerEnd());
    loop.Step(kFrame);
    EXPECT_TRUE(timer.IsTimerEnd());
    timer.StartTimer();  // again: a fresh cooldown from now
    EXPECT_FALSE(timer.IsTimerEnd());
}

TEST(FullScreenWaterfall, ShowsTheFirstLoadedAdInListOrder) {
    std::vector<std::string> trace;
    auto first = std::make_shared<FakeInterAd>("admob", &trace);
    auto second = std::make_shared<FakeInterAd>("videoads", &trace);
    ads::InterAdWaterfall waterfall;
    waterfall.AddLastToWaterfall(first);
    waterfall.AddLastToWaterfall(second);

    std::vector<AdsResult> results;
    auto record = [&](AdsResult r) { results.push_back(r); };
    waterfall.ShowAd(record);  // nothing loaded
    EXPECT_EQ(results, (std::vector<AdsResult>{AdsResult::NotReady}));
    EXPECT_TRUE(trace.empty());
    waterfall.ShowAd(nullptr);  // no callback is valid

    // With only the later entry loaded, that one is served. Once the first is loaded as well, list
    // order decides and it takes over.
    second->loaded = true;
    EXPECT_EQ(waterfall.GetLoadedAd(), second);
    waterfall.ShowAd(record);
    second->Finish(AdsResult::Watched);
    first->loaded = true;
    EXPECT_EQ(waterfall.GetLoadedAd(), first);
    waterfall.ShowAd(record);
    first->Finish(AdsResult::Error);
    EXPECT_EQ(trace, (std::vector<std::string>{"show videoads", "show admob"}));
    EXPECT_EQ(results, (std::vector<AdsResult>{AdsResult::NotReady, AdsResult::Watched, AdsResult::Error}));

    // An empty waterfall behaves like one with nothing loaded: it answers NotReady.
    ads::RewardAdWaterfall rewards;
    EXPECT_FALSE(rewards.IsLoaded());
    std::optional<AdsResult> reward;
    rewards.ShowAd([&](AdsResult r) { reward = r; });
    EXPECT_EQ(reward, AdsResult::NotReady);
}

TEST(AppOpenWaterfall, RefusesWhileAnEarlierAppOpenAdHasNotReportedBack) {
    auto ad = std::make_shared<FakeAppOpenAd>("admob");
    auto waterfall = std::make_shared<ads::AppOpenAdWaterfall>();
    waterfall->AddLastToWaterfall(ad);
    ad->loaded = true;

    std::vector<AdsResult> results;
    // Starts as true so that the check below can pass only if the callback ran and saw the ad as
    // not yet closed.
    bool closedDuringCallback = true;
    waterfall->ShowAd([&](AdsResult r) {
        results.push_back(r);
        closedDuringCallback = waterfall->IsAppOpenClosed();
    });
    // Refused at once while the first show is open; the ad itself is not asked again, so its show
    // count stays 1.
    waterfall->ShowAd([&](AdsResult r) { results.push_back(r); });
    EXPECT_EQ(ad->shows, 1);
    EXPECT_EQ(results, (std::vector<AdsResult>{AdsResult::NotReady}));
    ad->Finish(AdsResult::Watched);
    EXPECT_FALSE(closedDuringCallback);  // the caller's callback runs first
    EXPECT_TRUE(waterfall->IsAppOpenClosed());

    waterfall->ShowAd([](AdsResult) { throw std::runtime_error("caller failed"); });
    // Unlike the facade, the waterfall lets the caller's exception through, but it must still mark
    // the ad as closed, or later app open requests would be refused.
    EXPECT_THROW(ad->Finish(AdsResult::Watched), std::runtime_error);
    EXPECT_TRUE(waterfall->IsAppOpenClosed());
}

TEST(BannerWaterfall, TheFirstLoadedBannerFollowsShowAndHideAndALaterOneStaysHidden) {
    auto admob = std::make_shared<FakeBannerAd>();
    auto videoAds = std::make_shared<FakeBannerAd>();
    ads::BannerAdWaterfall waterfall;
    waterfall.AddLastToWaterfall(admob);
    waterfall.AddLastToWaterfall(videoAds);

    // The hidden state is kept and applied to the banner that loads first.
    waterfall.Hide();  // before anything loaded
    videoAds->Load();
    EXPECT_EQ(waterfall.FirstLoadedBanner(), videoAds);
    EXPECT_FALSE(videoAds->visible);
    waterfall.Show();
    EXPECT_TRUE(videoAds->visible);

    // Set by hand so that the waterfall's hiding of the late banner shows up as a change.
    admob->visible = true;
    admob->Load();  // loads later: hidden for good
    EXPECT_FALSE(admob->visible);
    EXPECT_EQ(waterfall.FirstLoadedBanner(), videoAds);
    waterfall.Hide();
    // Show reaches the chosen banner alone, so the late one stays hidden through a further hide
    // and show.
    waterfall.Show();
    EXPECT_FALSE(admob->visible);
    EXPECT_TRUE(videoAds->visible);
    videoAds->Load();  // a second loaded event of the same banner is not listened to any more
    EXPECT_EQ(waterfall.FirstLoadedBanner(), videoAds);
}
