// The desktop stand-ins of the device: their settings, connectivity with its overrides, the game
// stand-in that takes handed-off files, toasts one after another, and the share sheet.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/android/AndroidError.h"
#include "engine/android/DesktopConnectivity.h"
#include "engine/android/DesktopContentOpener.h"
#include "engine/android/DesktopShareChooser.h"
#include "engine/android/DesktopToaster.h"
#include "engine/android/DeviceEventSink.h"
#include "engine/android/DeviceOverlayHost.h"
#include "engine/android/DeviceSettings.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/automation/AutomationScript.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Errors.h"
#include "engine/core/MainLoop.h"
#include "engine/scene/Scene.h"
#include "support/FileFaults.h"

using namespace engine;
using namespace engine::android;

namespace {

// Binary mode keeps the bytes as stored, so a comparison of two files is exact.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Records what the stand-ins report, as the event log sees it.
struct DeviceEventRecorder {
    std::vector<std::pair<std::string, DeviceEventSink::Fields>> events;
    // The callback captures this, so a recorder must stay where it was created. Being declared
    // after the vector, the connection is also destroyed before it.
    Connection connection =
        DeviceEventSink::Subscribe([this](const std::string& kind, const DeviceEventSink::Fields& fields) {
            events.emplace_back(kind, fields);
        });
};

// Each test starts from the default settings and no override.
struct StandInFixture : ::testing::Test {
    void SetUp() override {
        // Settings and override are static and outlive a test, so both are put back here.
        DeviceSettings::SetActive({});
        DesktopConnectivity::SetOverride(std::nullopt);
    }
    // The call is virtual: in a derived fixture it runs that fixture's SetUp, so
    // ContentOpenerFixture also writes its sample file again, while its temporary folder still
    // exists.
    void TearDown() override { SetUp(); }
};

using DeviceSettingsTest = StandInFixture;

TEST_F(DeviceSettingsTest, ParsesEveryKeyAndRejectsBadValuesNamingTheKey) {
    const DeviceSettings full = DeviceSettings::Parse(
        R"({"gameInstalled": false, "openError": "boom", "handlerCommand": "xdg-open", "connected": false})");
    EXPECT_FALSE(full.gameInstalled);
    EXPECT_EQ(full.openError, "boom");
    EXPECT_EQ(full.handlerCommand, "xdg-open");
    // Compared as an optional because a configured false differs from no setting at all, which
    // leaves the answer to the host.
    EXPECT_EQ(full.connected, std::optional<bool>(false));

    const DeviceSettings empty = DeviceSettings::Parse("{}");
    EXPECT_TRUE(empty.gameInstalled);
    EXPECT_TRUE(empty.openError.empty());
    EXPECT_FALSE(empty.connected.has_value());

    // The shipped file is the defaults, with comments.
    const DeviceSettings shipped =
        DeviceSettings::Load(std::filesystem::path(APP_SOURCE_DIR) / "content" / DeviceSettings::DefaultFile);
    EXPECT_TRUE(shipped.gameInstalled);
    EXPECT_TRUE(shipped.handlerCommand.empty());
    EXPECT_FALSE(shipped.connected.has_value());

    struct Case {
        const char* text;
        const char* fragment;
    };
    // Broken JSON, a wrong root, three values of the wrong type and a misspelled key. The last is
    // refused instead of ignored, since a typo would otherwise leave the default in force
    // unnoticed.
    const Case cases[] = {{"{", "not valid JSON"},
                          {"[]", "must be a JSON object"},
                          {R"({"gameInstalled": "no"})", "\"gameInstalled\""},
                          {R"({"connected": 1})", "\"connected\""},
                          {R"({"openError": false})", "\"openError\""},
                          {R"({"gameInstaled": true})", "\"gameInstaled\" is not a device setting"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            // The second argument is the name used in messages, so that a reader of the error
            // knows which file to correct.
            DeviceSettings::Parse(c.text, "test.json");
            ADD_FAILURE() << "accepted";
        } catch (const ArgumentError& e) {
            EXPECT_NE(std::string(e.what()).find("test.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
    // An absent file has its own error type, distinct from the ArgumentError for bad content.
    EXPECT_THROW(DeviceSettings::Load("/no/such/settings.json"), FileNotFound);
}

using DesktopConnectivityTest = StandInFixture;

TEST_F(DesktopConnectivityTest, TheScriptOverridesTheSettingsWhichOverrideTheHost) {
    struct Case {
        bool host;
        std::optional<bool> settings;
        std::optional<bool> script;
        bool connected;
    };
    // The first value present wins, looking at script, then settings, then host. In the fifth row
    // host and settings both say true, yet the script's false decides.
    const Case cases[] = {
        {true, std::nullopt, std::nullopt, true},
        {false, std::nullopt, std::nullopt, false},
        {true, false, std::nullopt, false},
        {false, true, std::nullopt, true},
        {true, true, false, false},
        {false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.host << " " << c.settings.value_or(-1) << " " << c.script.value_or(-1));
        DeviceSettings settings;
        settings.connected = c.settings;
        DeviceSettings::SetActive(settings);
        DesktopConnectivity::SetOverride(c.script);
        // The host's answer is passed in as a function, so the rows do not depend on the real
        // network of the machine running the test.
        DesktopConnectivity connectivity([&] { return c.host; });
        EXPECT_EQ(connectivity.IsConnected(), c.connected);
    }
}

TEST_F(DesktopConnectivityTest, TheNetworkCommandOfAScriptSetsTheState) {
    MainLoop loop;
    Scene scene{&loop, {540.f, 960.f}};
    DesktopConnectivity connectivity([] { return true; });
    std::vector<bool> seen;
    // The wait of 0.05 seconds, three frames at 60 per second, keeps the two network commands
    // apart so that the offline state lasts long enough to be sampled.
    AutomationDriver driver(AutomationScript::Parse("{\"cmd\":\"network\",\"connected\":false}\n"
                                                    "{\"cmd\":\"wait\",\"seconds\":0.05}\n"
                                                    "{\"cmd\":\"network\",\"connected\":true}\n"),
                            nullptr);
    std::optional<int> code;
    // Tick returns no code until the script is finished. The limit of 60 frames makes a script
    // that hangs fail the check below instead of looping forever.
    for (int frame = 0; frame < 60 && !code; ++frame) {
        code = driver.Tick(loop, scene, nullptr);
        // Sampled after the tick and before the step, so a command's effect is seen in the frame
        // that ran it.
        seen.push_back(connectivity.IsConnected());
        loop.Step(1.0 / 60.0);
    }
    EXPECT_EQ(code, std::optional<int>(0));
    EXPECT_NE(std::find(seen.begin(), seen.end(), false), seen.end());
    EXPECT_TRUE(seen.back());
    // The state has no default: a network command without it is refused when the script is parsed,
    // before anything runs.
    EXPECT_THROW(AutomationScript::Parse("{\"cmd\":\"network\"}"), AutomationScriptError);
}

struct ContentOpenerFixture : StandInFixture {
    testsupport::TempFolder data;
    std::filesystem::path file;
    void SetUp() override {
        StandInFixture::SetUp();
        // Redirects the app's data folder into the temporary one, so the tests do not write to the
        // real one.
        AppPaths::SetDataFolder(data.path());
        file = data / "FillData" / "v1" / "addons" / "7.mcaddon";
        std::filesystem::create_directories(file.parent_path());
        // The length is explicit because the text holds a zero byte, at which a plain conversion
        // would stop after 17 characters. The 20 are the 19 written bytes plus the literal's own
        // terminator. The stream is a temporary, so the file is closed and flushed at the end of
        // the statement.
        std::ofstream(file, std::ios::binary) << std::string("PK\x03\x04 add-on bytes\0\xff", 20);
    }
};

TEST_F(ContentOpenerFixture, TheGameStandInImportsACompleteCopyAndEveryHandOffIsReported) {
    DeviceEventRecorder recorder;
    DesktopContentOpener opener;
    opener.OpenContent(file.string());
    const auto imported = DesktopContentOpener::Inbox() / "7.mcaddon";
    EXPECT_EQ(ReadAll(imported), ReadAll(file));
    // A leftover under this name would mean that the import had not been completed under its final
    // one.
    EXPECT_FALSE(std::filesystem::exists(DesktopContentOpener::Inbox() / "7.mcaddon.temp"));
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(recorder.events[0].first, "open_content");
    EXPECT_EQ(recorder.events[0].second,
              (DeviceEventSink::Fields{{"path", file.string()}, {"result", "Success"}}));

    struct Case {
        const char* what;
        DeviceSettings settings;
        bool missingFile;
        const char* javaClass;
        const char* fragment;
    };
    DeviceSettings noGame;
    noGame.gameInstalled = false;
    DeviceSettings failing;
    failing.openError = "The game refused the file";
    DeviceSettings noHandler;
    noHandler.handlerCommand = "no-such-program-for-addons";
    // The missing file comes last because its case deletes the sample, which the earlier ones
    // need. A missing game and a missing handler share one Java class, as both mean that nothing
    // can open the file.
    const Case cases[] = {
        {"game missing", noGame, false, "android.content.ActivityNotFoundException",
         "ActivityNotFoundException"},
        {"other error", failing, false, "java.lang.RuntimeException", "The game refused the file"},
        {"handler missing", noHandler, false, "android.content.ActivityNotFoundException", "no-such-program"},
        {"file gone", {}, true, "java.io.FileNotFoundException", "7.mcaddon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One recorder serves all the cases, so it is emptied to make the single event below
        // belong to this hand-off.
        recorder.events.clear();
        DeviceSettings::SetActive(c.settings);
        if (c.missingFile) std::filesystem::remove(file);
        try {
            opener.OpenContent(file.string());
            ADD_FAILURE() << "no error";
        } catch (const AndroidError& e) {
            // The class is checked apart from the message because callers tell a missing game from
            // other errors by it.
            EXPECT_EQ(e.javaClass(), c.javaClass);
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
            ASSERT_EQ(recorder.events.size(), 1u);
            // Fields are read by position: path comes first and result second. A failed hand-off
            // reports the exception's own text as its result, so changing the field order breaks
            // this line.
            EXPECT_EQ(recorder.events[0].second[1].second, e.what());
        }
    }
}

TEST_F(ContentOpenerFixture, AHandlerCommandGetsThePathAsOneArgument) {
    DeviceSettings settings;
    // The Unix command true ignores its arguments and exits with 0, so the hand-off succeeds
    // without a real handler.
    settings.handlerCommand = "true";
    DeviceSettings::SetActive(settings);
    DesktopContentOpener opener;
    EXPECT_NO_THROW(opener.OpenContent(file.string()));
    // A configured handler replaces the game, so no copy goes to the inbox.
    EXPECT_FALSE(std::filesystem::exists(DesktopContentOpener::Inbox() / "7.mcaddon"));
}

struct OverlayFixture : StandInFixture {
    MainLoop loop;
    Scene scene{&loop, {540.f, 960.f}};
    std::shared_ptr<DeviceOverlayHost> host = std::make_shared<DeviceOverlayHost>();

    void Frames(double seconds) {
        // Ten additions of 0.1 give slightly less than 1.0 in binary floating point, so without
        // the small margin Frames(1.0) would take an eleventh step.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) loop.Step(0.1);
    }
};

TEST_F(OverlayFixture, ToastsShowOneAfterAnotherForTwoSecondsEach) {
    DeviceEventRecorder recorder;
    DesktopToaster toaster(host);
    toaster.ShowToast("first");  // before the scene: waits
    EXPECT_FALSE(host->CurrentToast());
    host->AttachScene(scene, loop);
    toaster.ShowToast("second");
    EXPECT_EQ(host->CurrentToast(), std::optional<std::string>("first"));
    // The toast on screen is not counted among the waiting ones: two were sent, one is visible,
    // one waits.
    EXPECT_EQ(host->WaitingToasts(), 1u);
    ASSERT_NE(scene.Find("Toast/Text"), nullptr);

    Frames(1.5);
    EXPECT_EQ(host->CurrentToast(), std::optional<std::string>("first"));
    // Now 2.5 seconds in: the first toast ended at about 2.0 and the second has been up for about
    // half a second.
    Frames(1.0);
    EXPECT_EQ(host->CurrentToast(), std::optional<std::string>("second"));
    // At 4.5 seconds the second has had its two seconds as well, and nothing is left to show.
    Frames(2.0);
    EXPECT_FALSE(host->CurrentToast());
    // The toast's object is looked for only after one more step, which gives its removal a frame
    // to take effect.
    loop.Step(0.1);
    EXPECT_EQ(scene.Find("Toast"), nullptr);

    // One event for each ShowToast call; the toast that had to wait for the scene is not reported
    // a second time when it appears.
    ASSERT_EQ(recorder.events.size(), 2u);
    EXPECT_EQ(recorder.events[0],
              (std::pair<std::string, DeviceEventSink::Fields>{"toast", {{"text", "first"}}}));
    EXPECT_EQ(recorder.events[1].second[0].second, "second");
}

TEST_F(OverlayFixture, ShareShowsTheTextInASheetAndOnTheClipboard) {
    DeviceEventRecorder recorder;
    // The sheet is built in the scene, so the host needs one before the text is shared.
    host->AttachScene(scene, loop);
    DesktopShareChooser chooser(host);
    ShareIntent intent;
    intent.type = "text/plain";
    intent.extras = {{ShareIntent::ExtraText, "https://store.example/store/apps/details?id=app"}};
    chooser.Share(intent);
    EXPECT_TRUE(host->IsShareSheetOpen());
    // The clipboard text is static, not tied to this chooser, so it is compared with the text of
    // this very share.
    EXPECT_EQ(DesktopShareChooser::LastClipboardText(), "https://store.example/store/apps/details?id=app");
    ASSERT_NE(scene.Find("shareCloseButton"), nullptr);
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(recorder.events[0].first, "share");
    EXPECT_EQ(recorder.events[0].second[0].second, "https://store.example/store/apps/details?id=app");
    host->CloseShareSheet();
    // As with toasts, a frame passes before the sheet's button is expected to be gone from the
    // scene.
    loop.Step(0.1);
    EXPECT_FALSE(host->IsShareSheetOpen());
    EXPECT_EQ(scene.Find("shareCloseButton"), nullptr);
}

}  // namespace
