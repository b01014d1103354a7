#include "StandInFixture.h"
#include "engine/sdk/IVideoAdsInitializationListener.h"
#include "engine/sdk/IVideoAdsLoadListener.h"
#include "engine/sdk/IVideoAdsShowListener.h"

using namespace engine::sdk;

namespace {

// Records every callback as a line, and on which thread it came.
struct Recorder : IVideoAdsInitializationListener, IVideoAdsLoadListener, IVideoAdsShowListener {
    std::vector<std::string> trace;
    bool allOnMain = true;
    void Note(std::string line) {
        // The flag only ever goes from true to false: one callback on another thread keeps it
        // false, whatever follows.
        allOnMain = allOnMain && engine::MainLoop::OnMainThread();
        trace.push_back(std::move(line));
    }
    void OnInitializationComplete() override { Note("init"); }
    void OnInitializationFailed(VideoAdsInitializationError, const std::string& m) override {
        Note("init failed " + m);
    }
    void OnAdLoaded(const std::string& p) override { Note("loaded " + p); }
    void OnAdFailedToLoad(const std::string& p, VideoAdsLoadError e, const std::string&) override {
        Note("load failed " + p + " " + ToString(e));
    }
    void OnShowFailure(const std::string& p, VideoAdsShowError e, const std::string&) override {
        Note("show failed " + p + " " + ToString(e));
    }
    void OnShowStart(const std::string& p) override { Note("start " + p); }
    void OnShowClick(const std::string& p) override { Note("click " + p); }
    void OnShowComplete(const std::string& p, VideoAdsShowCompletionState s) override {
        // Every state other than Completed is written as skipped.
        Note("complete " + p + (s == VideoAdsShowCompletionState::Completed ? " completed" : " skipped"));
    }
};

class VideoAdsSdkTest : public StandInFixture {
protected:
    VideoAdsSdkTest() { MakeSdks(); }
    // Brings the SDK to the initialised state and drops the "init" line, so a test's expected
    // trace starts with its own loads and shows. A failed ASSERT here returns from Init only; the
    // calling test still runs on.
    void Init() {
        videoAds->Initialize("1234567", true, recorder);
        Pump(0.125);
        ASSERT_TRUE(videoAds->IsInitialized());
        recorder->trace.clear();
    }
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

}  // namespace

TEST_F(VideoAdsSdkTest, InitialisationReportsExactlyOneOutcome) {
    videoAds->Initialize("1234567", true, recorder);
    // Called again before any time has passed, with the same listener: the pair must still give a
    // single "init".
    videoAds->Initialize("1234567", true, recorder);
    Pump(0.5);
    EXPECT_EQ(recorder->trace, (std::vector<std::string>{"init"}));
    EXPECT_TRUE(videoAds->IsTestMode());

    auto settings = QuickSettings();
    settings.videoAds.initError = "Invalid game id.";
    MakeSdks(settings);
    // The recorder belongs to the test and outlives MakeSdks, so without this the "init" of the
    // first half would still be in the trace.
    recorder->trace.clear();
    videoAds->Initialize("1234567", false, recorder);
    Pump(0.5);
    EXPECT_EQ(recorder->trace, (std::vector<std::string>{"init failed Invalid game id."}));
    EXPECT_FALSE(videoAds->IsInitialized());
}

TEST_F(VideoAdsSdkTest, APlacementLoadsOnceAndIsUsedUpByItsShow) {
    Init();
    videoAds->Show("Interstitial_Android", recorder);
    // Delivers the refusal before the load starts, which fixes its place at the head of the trace.
    Frame();
    videoAds->Load("Interstitial_Android", recorder);
    Pump(0.25);
    videoAds->Show("Interstitial_Android", recorder);
    Frame();
    auto session = host->CurrentFullScreen();
    ASSERT_TRUE(session);
    Pump(1.0);
    // Closing after 1.0 gives "skipped"; the rewarded test below pumps 2.0 before it closes and
    // gets "completed".
    session->Close();  // before the video's end: skipped
    Frame();
    // The finished show has used up the load, so the same placement is not ready again until
    // another Load.
    videoAds->Show("Interstitial_Android", recorder);
    Frame();
    EXPECT_EQ(recorder->trace, (std::vector<std::string>{
                                   "show failed Interstitial_Android NOT_READY",
                                   "loaded Interstitial_Android",
                                   "start Interstitial_Android",
                                   "complete Interstitial_Android skipped",
                                   "show failed Interstitial_Android NOT_READY",
                               }));
    EXPECT_TRUE(recorder->allOnMain);
}

TEST_F(VideoAdsSdkTest, ARewardedVideoWatchedToTheEndCompletes) {
    Init();
    videoAds->Load("Rewarded_Android", recorder);
    Pump(0.25);
    videoAds->Show("Rewarded_Android", recorder);
    // Read straight after Show with no frame between: the full-screen session exists by the time
    // Show returns.
    auto session = host->CurrentFullScreen();
    ASSERT_TRUE(session);
    EXPECT_TRUE(session->options().rewarded);
    Pump(2.0);
    session->Close();
    Frame();
    EXPECT_EQ(recorder->trace.back(), "complete Rewarded_Android completed");
}

TEST_F(VideoAdsSdkTest, ScriptedLoadAndShowFailures) {
    auto settings = QuickSettings();
    // The two formats fail at different stages: a fill rate of 0 makes the load itself fail with
    // NO_FILL, while showFails lets the load succeed and fails the show.
    settings.videoAds.format(AdFormat::Rewarded).fillRate = 0;
    settings.videoAds.format(AdFormat::Interstitial).showFails = true;
    MakeSdks(settings);
    videoAds->Load("Interstitial_Android", recorder);  // before initialisation
    Pump(0.25);
    // Init clears the trace, so nothing the early load may have reported is part of the list
    // compared below.
    Init();
    videoAds->Load("Rewarded_Android", recorder);
    videoAds->Load("Interstitial_Android", recorder);
    Pump(0.25);
    videoAds->Show("Interstitial_Android", recorder);
    Frame();
    EXPECT_EQ(recorder->trace, (std::vector<std::string>{
                                   "load failed Rewarded_Android NO_FILL",
                                   "loaded Interstitial_Android",
                                   "show failed Interstitial_Android VIDEO_PLAYER_ERROR",
                               }));
    // A failed show must leave no session on the screen.
    EXPECT_FALSE(host->CurrentFullScreen());
}

TEST_F(VideoAdsSdkTest, TheBannerIsDrawnOnlyWhileLoadedAndShown) {
    Init();
    int loaded = 0;
    std::string error;
    videoAds->SetBannerPosition(VideoAdsBannerPosition::BottomCenter);
    videoAds->LoadBanner("Banner_Android", {[&] { ++loaded; }, [&](engine::sdk::VideoAdsLoadError,
                                                                   const std::string& m) { error = m; }});
    // Asked for while the load is still running: the request is remembered, and the banner appears
    // once the load ends, without a second ShowBanner.
    videoAds->ShowBanner("Banner_Android");
    EXPECT_FALSE(videoAds->IsBannerVisible());
    Pump(0.25);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(error.empty());
    EXPECT_TRUE(videoAds->IsBannerVisible());
    EXPECT_EQ(host->VisibleBannerCount(), 1);
    videoAds->HideBanner();
    EXPECT_EQ(host->VisibleBannerCount(), 0);
    EXPECT_TRUE(videoAds->IsBannerLoaded());
    // A plain hide keeps the banner loaded; passing true also unloads it and takes it off the
    // host's list.
    videoAds->HideBanner(true);
    EXPECT_FALSE(videoAds->IsBannerLoaded());
    EXPECT_TRUE(host->Banners().empty());
}
