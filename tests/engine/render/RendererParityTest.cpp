// The accelerated renderer against the software one, under a virtual display drawn by Mesa: the app
// run headless (software) and in a window (accelerated) must make the same pictures of the gallery,
// the splash, the main menu and the add-on list, up to edge antialiasing.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "support/FileFaults.h"
#include "support/PictureCompare.h"
#include "support/XvfbDisplay.h"

namespace fs = std::filesystem;

namespace {

const fs::path kApp = APP_BINARY_DIR "/bin/app";
const fs::path kScripts = fs::path(APP_SOURCE_DIR) / "tests";

// A channel may be off by this much (blending rounds differently on the GPU)...
constexpr int kTolerance = 8;
// ...and this share of the pixels may be off by more (triangle edges are rasterized differently).
constexpr double kMaxDifferingShare = 0.005;

struct AppRun {
    int status = -1;
    std::string log;
};

// The app in `folder`, its log kept; `windowed` draws on the virtual display. Each run names a data
// folder of its own: one data folder admits one running app.
AppRun RunApp(const fs::path& folder, bool windowed, const std::string& arguments,
              const std::string& environment = "") {
    fs::create_directories(folder);
    const fs::path log = folder / "log.txt";
    const std::string command = "cd '" + folder.string() + "' && " + environment + " timeout -s KILL 60 '" +
                                kApp.string() + "'" + (windowed ? "" : " --headless") + " " + arguments +
                                " >'" + log.string() + "' 2>&1 </dev/null";
    const int raw = std::system(command.c_str());
    AppRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.log = testsupport::ReadFile(log);
    return run;
}

class RendererParityTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::XvfbDisplay::Shared().running())
            GTEST_SKIP() << "No virtual display: " << testsupport::XvfbDisplay::Shared().reason();
        fs::remove_all(_work);
    }

    // Runs the app both ways and compares the named pictures it wrote.
    void ExpectSamePictures(const std::string& arguments, const std::vector<std::string>& pictures) {
        const AppRun software = RunApp(_work / "software", false, arguments);
        ASSERT_EQ(software.status, 0) << software.log;
        const AppRun gpu = RunApp(_work / "accelerated", true, arguments);
        ASSERT_EQ(gpu.status, 0) << gpu.log;
        EXPECT_NE(software.log.find("Renderer: software"), std::string::npos) << software.log;
        // A window that fell back to software would compare software with itself.
        ASSERT_EQ(gpu.log.find("Renderer: software"), std::string::npos) << gpu.log;
        ASSERT_NE(gpu.log.find("Renderer: "), std::string::npos) << gpu.log;
        for (const auto& name : pictures) {
            SCOPED_TRACE(name);
            const auto a = engine::Texture2D::FromFile(_work / "software" / name);
            const auto b = engine::Texture2D::FromFile(_work / "accelerated" / name);
            const double share = testsupport::DifferingShare(*a, *b, kTolerance);
            std::printf("%s: %.3f %% of the pixels differ by more than %d\n", name.c_str(), share * 100.0,
                        kTolerance);
            EXPECT_LE(share, kMaxDifferingShare) << "see " << (_work / "*" / name);
        }
    }

    const fs::path _work = fs::path(APP_BINARY_DIR) / "renderer-parity" /
                           ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(RendererParityTest, TheGalleryIsTheSameOnBothBackends) {
    ExpectSamePictures("--preview gallery --data-dir data --screenshot gallery.png", {"gallery.png"});
}

TEST_F(RendererParityTest, TheFirstScreensAreTheSameOnBothBackends) {
    const fs::path app = kScripts / "app/scripts";
    ExpectSamePictures("--fixed-step 0.02 --data-dir data --automation '" +
                           (kScripts / "engine/render/scripts/parity_screens.jsonl").string() +
                           "' --ads-settings '" + (app / "ads_without_interstitials.json").string() +
                           "' --device-settings '" + (app / "device_online.json").string() + "'",
                       {"splash.png", "main_menu.png", "addon_list.png"});
}

// A window whose accelerated renderer cannot be made draws in software, says why in one line, and
// still writes its screenshot.
TEST_F(RendererParityTest, AWindowWithoutAGpuRendererFallsBackToSoftware) {
    // SDL offers only its software driver, which is not accelerated.
    const AppRun run = RunApp(_work, true, "--preview gallery --data-dir data --screenshot gallery.png",
                              "SDL_RENDER_DRIVER=software");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_NE(run.log.find("Renderer: software"), std::string::npos) << run.log;
    std::size_t reasons = 0;
    for (std::size_t at = run.log.find("Drawing in software: "); at != std::string::npos;
         at = run.log.find("Drawing in software: ", at + 1))
        ++reasons;
    EXPECT_EQ(reasons, 1u) << run.log;
    const auto picture = engine::Texture2D::FromFile(_work / "gallery.png");
    EXPECT_EQ(picture->width(), 540);
}

}  // namespace
