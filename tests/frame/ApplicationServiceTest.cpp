/*
 * Feeds pause and focus reports into the engine's process-wide lifecycle and checks which of the
 * service's four events come out, and in what order. The fixture subscribes one lambda to each
 * event, and every lambda appends a word to the same vector, so a test reads one ordered trace.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AppLifecycle.h"
#include "engine/core/MainLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "frame/services/ApplicationService.h"

namespace {

// The engine's notifications are process-wide: each test starts and ends resumed and focused.
class ApplicationServiceTest : public ::testing::Test {
protected:
    ApplicationServiceTest() {
        // Both reports are made before the service exists and before the lambdas are subscribed,
        // so a state left by another test cannot leak into the trace.
        engine::AppLifecycle::ReportPause(false);
        engine::AppLifecycle::ReportFocus(true);
        service = scene.CreateGameObject("ApplicationService")->AddComponent<frame::ApplicationService>();
        frame::IApplicationService& contract = *service;
        connections.Add(contract.ApplicationPause().Subscribe([this] { raised.push_back("pause"); }));
        connections.Add(contract.ApplicationResume().Subscribe([this] { raised.push_back("resume"); }));
        connections.Add(contract.ApplicationFocus().Subscribe([this] { raised.push_back("focus"); }));
        connections.Add(contract.ApplicationFocusLost().Subscribe([this] { raised.push_back("focusLost"); }));
    }
    ~ApplicationServiceTest() override {
        // The destructor body runs before the members are destroyed, so the lambdas can still push
        // into raised if these reports reach them.
        engine::AppLifecycle::ReportPause(false);
        engine::AppLifecycle::ReportFocus(true);
    }

    engine::MainLoop loop;
    engine::Scene scene{&loop};
    engine::Handle<frame::ApplicationService> service;
    engine::Connections connections;
    std::vector<std::string> raised;
};

}  // namespace

TEST_F(ApplicationServiceTest, EachEngineNotificationRaisesItsOwnEventWhileTheServiceIsEnabled) {
    engine::AppLifecycle::ReportFocus(false);
    engine::AppLifecycle::ReportPause(true);
    engine::AppLifecycle::ReportPause(false);
    engine::AppLifecycle::ReportFocus(true);
    EXPECT_EQ(raised, (std::vector<std::string>{"focusLost", "pause", "resume", "focus"}));

    // Disabled, it passes nothing on; enabled again, it listens again.
    raised.clear();
    service->gameObject().SetActive(false);
    engine::AppLifecycle::ReportPause(true);
    engine::AppLifecycle::ReportFocus(false);
    EXPECT_TRUE(raised.empty());
    service->gameObject().SetActive(true);
    // The pause and focus loss reported while the service was disabled are not replayed on
    // enabling: the trace holds just the two reports made from here on.
    engine::AppLifecycle::ReportPause(false);
    engine::AppLifecycle::ReportFocus(true);
    EXPECT_EQ(raised, (std::vector<std::string>{"resume", "focus"}));
}
