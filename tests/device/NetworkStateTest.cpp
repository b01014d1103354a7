#include <gtest/gtest.h>

#include <vector>

#include "device/NativeNetworkChecker.h"
#include "device/NetworkChecker.h"
#include "device/NoInternetOverlaySystem.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MainLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace {

using device::NativeNetworkChecker;
using device::NetworkChecker;
using device::NoInternetOverlaySystem;

// The app's scene wiring: a checker polling a connection the test switches, and the overlay with
// its refresh button. Frames are a quarter of a second of game time.
class NetworkStateTest : public ::testing::Test {
protected:
    NetworkStateTest() {
        // The query is static and captures this fixture, so the destructor has to clear it before
        // the next test builds its own.
        NativeNetworkChecker::SetQuery([this] {
            ++queries;
            return connected;
        });
    }
    ~NetworkStateTest() override { NativeNetworkChecker::SetQuery(nullptr); }

    // Without the flag only the overlay's reference is left out; the checker still exists and
    // polls.
    void Build(bool withChecker = true) {
        auto systems = scene.CreateGameObject("Systems");
        checker = systems->AddComponent<NetworkChecker>();
        // The returned connection is a temporary that ends with this statement; Release lets the
        // subscription outlast it.
        checker->OnNetworkStateChanged().Subscribe([this](bool state) { changes.push_back(state); }).Release();
        auto root = scene.CreateGameObject("NoInternetOverlay");
        canvas = scene.CreateGameObject("NoInternetCanvas", root.Get());
        auto refreshObject = scene.CreateGameObject("refreshButton", canvas.Get());
        refresh = refreshObject->AddComponent<engine::Button>();
        // Configured before it wakes, as a scene file would.
        root->SetActive(false);
        overlay = root->AddComponent<NoInternetOverlaySystem>();
        overlay->noInternetCanvas = canvas;
        overlay->refreshButton = refresh;
        if (withChecker) overlay->networkChecker = checker;
        root->SetActive(true);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.Step(0.25);
    }

    engine::LogCapture log;
    // The loop is declared before the scene, which keeps its address and so has to be destroyed
    // first.
    engine::MainLoop loop;
    engine::Scene scene{&loop};
    bool connected = true;
    int queries = 0;
    std::vector<bool> changes;
    engine::Handle<NetworkChecker> checker;
    engine::Handle<NoInternetOverlaySystem> overlay;
    engine::Handle<engine::GameObject> canvas;
    engine::Handle<engine::Button> refresh;
};

TEST_F(NetworkStateTest, OneEventAndOneLogLinePerChangeNotPerPoll) {
    Build();
    // One frame is enough for the first poll, and a connected start counts as a change too.
    Frames(1);
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    Frames(12);  // three more polls, still connected
    EXPECT_EQ(changes.size(), 1u);
    // One poll in the first frame and three in the next twelve make 4. It is a lower bound, so
    // further queries are allowed.
    EXPECT_GE(queries, 4);
    connected = false;
    Frames(4);  // within about a second
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(overlay->IsShown());
    Frames(12);
    connected = true;
    Frames(4);
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(overlay->IsShown());
    EXPECT_EQ(log.Count("NetworkStateChanged True"), 2);
    EXPECT_EQ(log.Count("NetworkStateChanged False"), 1);
}

TEST_F(NetworkStateTest, AnAppThatStartsOfflineShowsTheOverlayAtTheFirstPoll) {
    connected = false;
    Build();
    EXPECT_FALSE(overlay->IsShown());  // hidden when created
    Frames(1);
    EXPECT_TRUE(overlay->IsShown());
    EXPECT_EQ(changes, (std::vector<bool>{false}));
    EXPECT_EQ(log.Count("NetworkStateChanged False"), 1);
    // Three more seconds offline must not repeat the line.
    Frames(12);
    EXPECT_EQ(log.Count("NetworkStateChanged False"), 1);
}

TEST_F(NetworkStateTest, RefreshAsksAtOnceAndTheCheckerKeepsWhatItFound) {
    connected = false;
    Build();
    Frames(1);
    ASSERT_TRUE(overlay->IsShown());
    refresh->Press();  // still offline
    EXPECT_TRUE(overlay->IsShown());
    EXPECT_EQ(changes, (std::vector<bool>{false}));
    connected = true;
    // Counted from here because Build, the first frame and the earlier press have already queried.
    const int before = queries;
    refresh->Press();
    EXPECT_FALSE(overlay->IsShown());  // at once, before the next poll
    EXPECT_EQ(queries, before + 1);
    // If only the overlay took the new answer, the checker would still hold false, and the loss
    // below would look like no change and leave the overlay hidden.
    EXPECT_TRUE(checker->NetworkState());
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));  // one event for the change, from the refresh
    // Lost again before the next poll: that poll sees a change and shows the overlay.
    connected = false;
    Frames(4);
    EXPECT_TRUE(overlay->IsShown());
    EXPECT_EQ(changes, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(log.Count("NetworkStateChanged True"), 1);
}

TEST_F(NetworkStateTest, PollingStandsStillWhileGameTimeIsPaused) {
    Build();
    Frames(1);
    loop.SetTimeScale(0.0);  // a full-screen ad is up
    connected = false;
    const int before = queries;
    // Forty frames are ten seconds unscaled but zero seconds of game time, so no poll falls due.
    Frames(40);
    EXPECT_EQ(queries, before);
    EXPECT_FALSE(overlay->IsShown());
    loop.SetTimeScale(1.0);
    // Five frames make 1.25 seconds, a little more than one polling interval.
    Frames(5);
    EXPECT_TRUE(overlay->IsShown());
}

TEST_F(NetworkStateTest, TheIntervalSetInTheSceneSpacesThePolls) {
    Build();
    checker->_connectionCheckInterval = 3;
    Frames(1);  // the first poll, and a quarter of a second
    const int first = queries;
    connected = false;
    Frames(10);  // 2.75 s since it: not yet
    EXPECT_EQ(queries, first);
    EXPECT_FALSE(overlay->IsShown());
    Frames(1);  // 3 s
    EXPECT_EQ(queries, first + 1);
    EXPECT_TRUE(overlay->IsShown());
}

TEST_F(NetworkStateTest, ADestroyedOverlayStopsListening) {
    Build();
    Frames(1);
    const std::size_t listeners = checker->OnNetworkStateChanged().SubscriberCount();
    const std::size_t clicks = refresh->onClick().SubscriberCount();
    scene.Destroy(*overlay);
    scene.ProcessDestroyed();
    EXPECT_EQ(checker->OnNetworkStateChanged().SubscriberCount(), listeners - 1);
    EXPECT_EQ(refresh->onClick().SubscriberCount(), clicks - 1);

    // The canvas it drove is left alone, by the checker's changes and by the button.
    connected = false;
    Frames(4);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(canvas->activeSelf());
    const int before = queries;
    refresh->Press();
    EXPECT_EQ(queries, before);
    EXPECT_FALSE(canvas->activeSelf());
}

TEST_F(NetworkStateTest, AnOverlayWithoutItsCheckerIsLoggedAndStaysHidden) {
    connected = false;
    Build(false);
    Frames(8);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NetworkChecker is not assigned!"));
    EXPECT_FALSE(overlay->IsShown());
    EXPECT_EQ(changes, (std::vector<bool>{false}));  // the checker itself still polls
}

TEST_F(NetworkStateTest, AFailingQueryCountsAsOffline) {
    // The return type is spelled out because a body that only throws would be deduced as void.
    NativeNetworkChecker::SetQuery([]() -> bool { throw std::runtime_error("service gone"); });
    EXPECT_FALSE(NativeNetworkChecker::IsEnabled());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "service gone"));
}

}  // namespace
