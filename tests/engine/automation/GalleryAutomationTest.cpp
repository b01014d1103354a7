/*
 * Drives the widget gallery with JSON-lines scripts, without a window, and checks both the
 * resulting scene and the log of events that the session writes. Run puts the script in a
 * temporary folder, ticks an AutomationSession against the shared loop, scene and renderer until
 * it yields an exit code, and Events reads the log back. The scene lives as long as the fixture,
 * so what one Run leaves behind is what a second Run in the same test starts from.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/AssetCatalogue.h"
#include "engine/automation/AutomationSession.h"
#include "engine/core/AppPaths.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MainLoop.h"
#include "engine/core/UrlOpener.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenKeyboard.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/AdsEventSink.h"
#include "engine/sdk/Analytics.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StyleSheet.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetGallery.h"
#include "support/FileFaults.h"

using namespace engine;

namespace {

// The widget gallery on the real interface frame, driven by a script as the app would run it.
class GalleryAutomationTest : public ::testing::Test {
protected:
    // The interface is attached to the loop before the gallery is built, so the frames that Run
    // steps through also drive the interface. The catalogue looks in two roots, the package folder
    // of the build and the content folder of the sources.
    GalleryAutomationTest() {
        ui.Attach(loop);
        auto catalogue = std::make_shared<AssetCatalogue>(
            std::vector<std::filesystem::path>{std::filesystem::path(APP_BINARY_DIR) / "package",
                                               std::filesystem::path(APP_SOURCE_DIR) / "content"});
        WidgetGallery::BuildFromContent(scene, catalogue);
    }

    // Returns the session's exit code: 0 for a script that ran to its end, 3 in the tests here for
    // a line that is refused. Calling it again overwrites script.jsonl but keeps the scene, so
    // state carries over.
    int Run(const std::string& script) {
        testsupport::WriteFile(folder / "script.jsonl", script);
        AutomationSession session((folder / "script.jsonl").string(), (folder / "events.jsonl").string(),
                                  loop, &ui.eventSystem());
        // Tick comes before Step, so a script that is refused at once returns with the loop never
        // stepped. The limit is 3000 frames of 1/60 s, which is 50 s of loop time; a script's own
        // waits and timeouts must fit inside it.
        for (int frame = 0; frame < 3000; ++frame) {
            if (auto code = session.Tick(loop, scene, &renderer)) return *code;
            loop.Step(1.0 / 60.0);
        }
        // A script still running at the limit fails the test here, and the -1 keeps the result
        // from matching an expected code.
        ADD_FAILURE() << "the script did not end";
        return -1;
    }

    // Call this only after Run has returned, when the session is gone and its log is complete.
    // Each line must be one whole JSON value, since parse throws on anything else, an empty line
    // included.
    std::vector<nlohmann::json> Events() {
        std::vector<nlohmann::json> out;
        std::istringstream in(testsupport::ReadFile(folder / "events.jsonl"));
        std::string line;
        while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
        return out;
    }

    // Members are built in this order and destroyed in reverse: the scene holds a pointer to the
    // loop, and the interface is built on the scene and renderer, so each must be declared before
    // its users. The folder comes first and so outlives them all.
    testsupport::TempFolder folder;
    MainLoop loop;
    Scene scene{&loop, {540.f, 960.f}};
    // Same 540 x 960 size as the scene.
    Renderer renderer{540, 960};
    UiSystem ui{scene, renderer};
};

// One script covers the commands that touch widgets. The expect lines check state while it runs,
// and the checks after it look at the log, the final layout and the two files it wrote.
TEST_F(GalleryAutomationTest, AScriptTapsTogglesDragsAndScrollsAndTheEventLogShowsEach) {
    const auto tree = folder / "tree.json";
    const auto shot = folder / "shot.png";
    // The toggle is expected on before the tap and off after it, so the tap itself must have
    // changed it. The wait after the drag and the wait_idle after scroll_to let movement end
    // before the tree and the picture are taken.
    const int code =
        Run("{\"cmd\":\"wait_for\",\"target\":\"galleryButton\",\"timeout\":5}\n"
            "{\"cmd\":\"tap\",\"target\":\"galleryButton\"}\n"
            "{\"cmd\":\"expect\",\"target\":\"statusText\",\"text\":\"Install tapped\"}\n"
            "{\"cmd\":\"expect\",\"target\":\"soundToggle\",\"is_on\":true}\n"
            "{\"cmd\":\"tap\",\"target\":\"soundToggle\"}\n"
            "{\"cmd\":\"expect\",\"target\":\"soundToggle\",\"is_on\":false}\n"
            "{\"cmd\":\"drag\",\"target\":\"galleryScroll\",\"dy\":-200,\"seconds\":0.3}\n"
            "{\"cmd\":\"wait\",\"seconds\":0.5}\n"
            "{\"cmd\":\"scroll_to\",\"text\":\"List item 4\"}\n"
            "{\"cmd\":\"wait_idle\",\"timeout\":5}\n"
            "{\"cmd\":\"dump_tree\",\"file\":\"" +
            tree.string() + "\"}\n{\"cmd\":\"screenshot\",\"file\":\"" + shot.string() + "\"}\n");
    ASSERT_EQ(code, 0);

    std::vector<std::string> kinds;
    std::vector<nlohmann::json> taps, drags;
    for (const auto& e : Events()) {
        if (e["event"] == "tap") taps.push_back(e);
        if (e["event"] == "drag") drags.push_back(e);
    }
    // Two tap commands give two events. The counts are asserted first because the indexing below
    // relies on them.
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_EQ(taps[0]["target"], "Gallery/galleryScroll/Viewport/Content/ButtonsCard/Row/galleryButton");
    EXPECT_NE(taps[1]["target"].get<std::string>().find("soundToggle"), std::string::npos);
    // One drag command, one drag event: the scroll_to further down must not be logged as a second
    // drag.
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0]["target"], "Gallery/galleryScroll");

    // The last list item ended inside the scroll view's viewport.
    GameObject* item = scene.Find("ListItem4");
    ASSERT_NE(item, nullptr);
    const Rect r = item->rectTransform().WorldRect();
    const Rect view = scene.Find("galleryScroll/Viewport")->rectTransform().WorldRect();
    // Both edges are compared in world space, with one unit of slack for rounding in the scroll
    // position.
    EXPECT_GE(r.yMin(), view.yMin() - 1.f);
    EXPECT_LE(r.yMax(), view.yMax() + 1.f);

    const auto dump = nlohmann::json::parse(testsupport::ReadFile(tree));
    // Parsing and dumping again gives compact JSON, so the searches do not depend on how the tree
    // file is spaced or indented.
    EXPECT_NE(dump.dump().find("\"text\":\"Install tapped\""), std::string::npos);
    EXPECT_NE(dump.dump().find("\"is_on\":false"), std::string::npos);
    // A PNG file starts with one non-letter byte followed by the letters PNG, hence the three
    // characters from index 1.
    EXPECT_EQ(testsupport::ReadFile(shot).substr(1, 3), "PNG");
}

// The first line is a valid tap and the second has a misspelt key. Had lines been run as they were
// read, the status would already say "Install tapped"; the untouched "Tap a button" shows that the
// whole script is checked first.
TEST_F(GalleryAutomationTest, ABadScriptLineFailsTheRunBeforeAnythingRuns) {
    EXPECT_EQ(Run("{\"cmd\":\"tap\",\"target\":\"galleryButton\"}\n{\"cmd\":\"tap\",\"targt\":\"x\"}\n"), 3);
    EXPECT_EQ(scene.Find("statusText")->GetComponent<Text>()->text(), "Tap a button");
}

TEST_F(GalleryAutomationTest, LinksAndAnalyticsOfAScriptedRunGoToTheEventLog) {
    // The data folder is global to the process, so the old one is put back before the first
    // ASSERT, which could otherwise leave the test early with the temporary folder still set.
    const auto dataFolder = AppPaths::DataFolder();
    AppPaths::SetDataFolder(folder / "data");
    LogCapture log;
    testsupport::WriteFile(folder / "script.jsonl", "{\"cmd\":\"wait\",\"seconds\":0.1}\n");
    {
        // The session is created by hand instead of through Run because the calls below must
        // happen while it exists. The inner scope ends it before the log is read.
        AutomationSession session((folder / "script.jsonl").string(), (folder / "events.jsonl").string(),
                                  loop, &ui.eventSystem());
        // These calls come before the first Tick, so being constructed is enough for the session
        // to receive them.
        UrlOpener::Open("https://example.org/privacy");
        Analytics::LogEvent("Connection error", {{"Error", "timeout"}, {"UrlToFile", "v1/a.png"}});
        sdk::AdsEventSink::Raise("ad_load", {{"network", "admob"}});  // a stand-in's detail: not logged
        sdk::AdsEventSink::Raise("ad_result",
                                 {{"format", "Interstitial"}, {"network", "admob"}, {"result", "Watched"}});
        while (!session.Tick(loop, scene, &renderer)) loop.Step(1.0 / 60.0);
    }
    AppPaths::SetDataFolder(dataFolder);
    // No browser is started by a scripted run.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Automation: not opening https://example.org/privacy"));
    // Events is no use here: nlohmann::json sorts the keys of an object, which would hide the
    // written order. Four calls are made and three lines expected, as ad_load and the wait command
    // leave none.
    std::vector<std::string> lines;  // as written, in their order of fields
    std::istringstream in(testsupport::ReadFile(folder / "events.jsonl"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find(R"("event":"open_url","url":"https://example.org/privacy")"), std::string::npos);
    EXPECT_NE(
        lines[1].find(
            R"("event":"analytics","name":"Connection error","params":{"Error":"timeout","UrlToFile":"v1/a.png"})"),
        std::string::npos)
        << lines[1];
    EXPECT_NE(
        lines[2].find(R"("event":"ad_result","format":"Interstitial","network":"admob","result":"Watched")"),
        std::string::npos)
        << lines[2];
}

}  // namespace

// The edits trace the caret. Backspace removes the last letter and leaves "Мебель ёлк", Left puts
// the caret before "к", and the second Backspace removes "л", giving "Мебель ёк". Each Cyrillic
// letter is two bytes in UTF-8, so deleting single bytes would break the text.
TEST_F(GalleryAutomationTest, TypeEntersTextThroughTheTextInputAndKeysReachTheFocusedField) {
    // The keyboard state is static and may carry over from an earlier test in the same process.
    ScreenKeyboard::Reset();
    EXPECT_EQ(Run("{\"cmd\":\"scroll_to\",\"target\":\"galleryInputField\"}\n"
                  "{\"cmd\":\"type\",\"target\":\"galleryInputField\",\"text\":\"Мебель ёлка\"}\n"
                  "{\"cmd\":\"expect\",\"target\":\"inputEcho\",\"text\":\"Typed: Мебель ёлка\"}\n"
                  "{\"cmd\":\"key\",\"key\":\"Backspace\"}\n"
                  "{\"cmd\":\"key\",\"key\":\"Left\"}\n"
                  "{\"cmd\":\"key\",\"key\":\"Backspace\"}\n"
                  "{\"cmd\":\"expect\",\"target\":\"galleryInputField\",\"text\":\"Мебель ёк\"}\n"
                  "{\"cmd\":\"type\",\"target\":\"statusText\",\"text\":\"x\"}\n"),
              3);  // the last line: a label takes no text
    // The refused last line leaves the keyboard up, so it is the back command of the second Run
    // that has to hide it.
    EXPECT_TRUE(ScreenKeyboard::IsVisible());
    EXPECT_EQ(Run("{\"cmd\":\"back\"}\n"), 0);
    EXPECT_FALSE(ScreenKeyboard::IsVisible());
}
