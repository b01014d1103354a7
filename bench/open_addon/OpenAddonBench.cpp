// The install road's frame times: a packaged add-on of 50 MB (by default) copied through the
// open-add-on screen (its template from the package, drawn by the software renderer at 540 x 960
// each frame), frames paced at 60 per second as a display would. Every frame from the screen's
// entry until the display stands at 100 is timed (update, continuations and drawing). Prints the
// median, 99th percentile and longest frame and the copy time; exits with status 1 when a frame
// took 20 ms or more.
//
// Usage: build/bin/bench_open_addon [--size-mb N] [--runs N] [--dir DIR]   (BENCH_TRACE=1 lists every frame)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>
#include <vector>

#include "bench/support/Percentile.h"
#include "app/AppScene.h"
#include "bench/support/RandomFile.h"
#include "catalogue/FillFileNames.h"
#include "catalogue/ICommand.h"
#include "catalogue_store/DataBaseCommandExecutorsProvider.h"
#include "delivery/FileLoader.h"
#include "device/AddonOpener.h"
#include "engine/android/AndroidServices.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/RunUntilComplete.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"
#include "frame/core/IScreenStateMachine.h"
#include "screens/open_addon/OpenAddonScreenViewModel.h"
#include "ui/popups/PopupHub.h"

namespace {

using bench_support::Percentile;

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// Keeps fractions of a millisecond: a 60 Hz frame is about 16.67 ms, and whole milliseconds would
// blur the comparison with the 20 ms limit in main.
double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Wraps plain SQL text as a command, so that main can hand the executor a one-off UPDATE.
struct Statement final : catalogue::ICommand {
    explicit Statement(std::string text) : text(std::move(text)) {}
    std::string Command() const override { return text; }
    std::string text;
};

// Answers the view model with a fixed current screen and ignores requests for another one, so a
// run stays on the page that main loaded.
struct NoScreens final : frame::IScreenStateMachine {
    std::shared_ptr<frame::IScreenViewModel> CurrentViewModel() const override { return nullptr; }
    std::optional<frame::ScreenViewModelMap> CurrentMapScreen() const override {
        return frame::ScreenViewModelMap::OpenAddonPage;
    }
    void RunScreen(frame::ScreenViewModelMap, std::any) override {}
};

// The copy never leaves the screen; no ad is asked for.
struct NoAds final : ads::IAdsFacade {
    // Answers inside the call itself, so code that waits for the callback goes on at once.
    void ShowInterAd(ads::AdsCallback callback) override { callback(ads::AdsResult::NotReady); }
    void ShowRewardAd(ads::AdsCallback callback) override { callback(ads::AdsResult::NotReady); }
    void ShowBanner() override {}
    void HideBanner() override {}
};


}  // namespace

// Builds one engine and catalogue for the whole process, then drives the screen once per run by
// stepping the loop by hand. Status 1 covers a missed target as well as a template that did not
// load, a copy that failed and a copy that ran past a minute.
int main(int argc, char** argv) {
    std::size_t sizeMb = 50;
    int runs = 3;
    fs::path base = fs::temp_directory_path();
    // Options come in name and value pairs. A last name without a value is left out by the i + 1
    // test, and an unknown name is skipped together with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--size-mb"))
            sizeMb = std::strtoul(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--runs"))
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--dir"))
            base = argv[i + 1];
    }
    const std::size_t bytes = sizeMb * 1024 * 1024;
    // The process id gives each running benchmark its own folder, so the removal at the end takes
    // away only what this process made.
    const fs::path work = base / ("bench-open-addon-" + std::to_string(::getpid()));
    const fs::path package = work / "package";
    // The app's content (templates, fonts, tables) beside a catalogue whose add-on 1 is the big file.
    fs::create_directories(package);
    // The big file goes into a copy of the package, which leaves the one in the build folder as it
    // was.
    fs::copy(fs::path(APP_BINARY_DIR) / "package", package, fs::copy_options::recursive);
    // The fixed seed gives the same bytes on each start. The path below v1 has to match the
    // FileKey that the UPDATE further down writes.
    bench_support::WriteRandomFile(package / "v1" / "addons" / "big.mcaddon", bytes, 7);
    engine::AppPaths::SetPackageFolder(package);
    engine::AppPaths::SetDataFolder(work / "data");
    engine::Log::SetConsoleEnabled(false);

    // The scene and the UI system hold on to the loop and the renderer, so these are declared
    // first and destroyed last.
    engine::MainLoop loop;
    engine::Renderer renderer(540, 960);
    engine::Screen::SetSize(540, 960);
    engine::Scene scene(&loop, {540.f, 960.f});
    engine::UiSystem ui(scene, renderer);
    ui.Attach(loop);
    app::AppScene appScene(scene);

    auto provider = std::make_shared<catalogue::DataBaseCommandExecutorsProvider>(
        std::make_shared<delivery::FileLoader>(catalogue::FillFileNames::ObjectsListDataBaseFileName));
    {
        // Init is a task that finishes only while the loop is stepped. The executor is used after
        // that, and add-on 1 must point at the big file before the first Enter(1).
        auto init = provider->Init();
        engine::RunUntilComplete(loop, init);
        provider->ObjectsListCommandExecutor()->ExecuteNonQuery(
            Statement("UPDATE AddonFile SET FileKey = 'addons/big.mcaddon' WHERE AddonId = 1"));
    }
    auto hubObject = scene.CreateGameObject("Popups");
    auto hub = hubObject->AddComponent<ui::PopupHub>();
    auto opener = std::make_shared<device::AddonOpener>(std::make_shared<device::AndroidContentOpenerWrapper>(
        engine::android::AndroidServices::ContentOpener()));

    std::vector<double> frames;
    std::vector<double> copies;
    // The cast cuts 1/60 s down to whole clock ticks: 16,666,666 ns on a nanosecond clock.
    const auto framePeriod =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
    // Each run gets a new screen, model and view model. Frame times of all runs collect in one
    // vector, while copies gains one value per run.
    for (int run = 0; run < runs; ++run) {
        appScene.LoadPreview("templates/screens/OpenAddonScreenView");
        engine::GameObject* previewObject = scene.Find("PreviewCanvas/OpenAddonScreenView");
        if (!previewObject) {
            std::fprintf(stderr, "the screen's template did not load\n");
            return 1;
        }
        engine::Handle<screens::OpenAddonScreenView> view =
            previewObject->GetComponent<screens::OpenAddonScreenView>();
        // Kept in a variable besides being given to the view model, because the frame loop asks it
        // whether loading goes on.
        auto model = std::make_shared<screens::OpenAddonScreenModel>(provider, opener);
        auto vm = std::make_shared<screens::OpenAddonScreenViewModel>(
            std::make_shared<NoScreens>(), model, view, hub, std::make_shared<NoAds>(),
            std::make_shared<device::NativeMessageBoxWrapper>(engine::android::AndroidServices::Toaster()),
            nullptr, nullptr, nullptr);
        // Taken before Enter, so the work Enter does before it first waits counts towards the copy
        // time.
        const auto start = Clock::now();
        auto entering = vm->Enter(1);
        auto next = start;
        double copyEnd = 0.0;
        // Stays at -1 while the copy is shown, becomes 0 on the frame that completes it, then
        // counts 30 further frames, which are timed too.
        int framesAfter = -1;
        // Until the display has reached 100 and the open button is there, then a few frames more.
        while (framesAfter < 30) {
            // Deadlines are absolute, so small delays do not add up. After a 40 ms frame the
            // deadlines at 16.7 and 33.3 ms have passed, and the next two frames start without
            // sleeping.
            std::this_thread::sleep_until(next);
            next += framePeriod;
            const auto frameStart = Clock::now();
            loop.Step(1.0 / 60.0);
            // Stored before the trace and the checks below, so their cost stays out of the frame
            // time.
            frames.push_back(Ms(Clock::now() - frameStart));
            if (std::getenv("BENCH_TRACE"))
                std::fprintf(stderr, "run %d frame %zu: %.2f ms loading=%d text=%s\n", run, frames.size(),
                             frames.back(), model->IsLoading(), view->progressValueText->text().c_str());
            if (framesAfter >= 0) {
                // The model can finish before the view shows it, so the run waits for all three:
                // loading over, button active and the text at 100.
                ++framesAfter;
            } else if (!model->IsLoading() && view->openAddonButton->gameObject().activeSelf() &&
                       view->progressValueText->text() == "100") {
                copyEnd = Ms(Clock::now() - start);
                framesAfter = 0;
            }
            // Ends a run whose display never reaches 100, as after a failed copy, which would
            // otherwise loop forever.
            if (Ms(Clock::now() - start) > 60'000) {
                std::fprintf(stderr, "the copy did not finish within a minute (status %s)\n",
                             delivery::LoadStatusName(vm->loadResult()));
                return 1;
            }
        }
        if (vm->loadResult() != delivery::LoadStatus::Success) {
            std::fprintf(stderr, "the copy failed: %s\n", delivery::LoadStatusName(vm->loadResult()));
            return 1;
        }
        copies.push_back(copyEnd);
        // The view model is disposed while its view still exists. The step after each teardown
        // lets the loop handle what it left before the next run loads the same path.
        vm->Dispose();
        loop.Step(1.0 / 60.0);
        scene.Destroy(*scene.Find("PreviewCanvas"));
        loop.Step(1.0 / 60.0);
    }
    provider->ObjectsListCommandExecutor()->Dispose();
    std::error_code ec;
    // With an error code the removal does not throw, so a leftover folder cannot change the
    // result.
    fs::remove_all(work, ec);

    // There is at least one frame to look at, since runs is at least 1 and each run steps the loop
    // before it can end.
    const double worst = *std::max_element(frames.begin(), frames.end());
    std::printf("open-add-on screen, %zu MB add-on, %d runs, %zu frames at 540 x 960\n", sizeMb, runs,
                frames.size());
    std::printf(
        "  frame time: median %.2f ms, 99th percentile %.2f ms, longest %.2f ms (target: every frame < 20 "
        "ms)\n",
        Percentile(frames, 0.5), Percentile(frames, 0.99), worst);
    std::printf("  entry to 100 %% with the open button: median %.0f ms\n", Percentile(copies, 0.5));
    // One slow frame in any run is enough to miss the target, and exactly 20.0 ms misses it too.
    const bool ok = worst < 20.0;
    std::printf("  %s\n", ok ? "target met" : "TARGET MISSED");
    return ok ? 0 : 1;
}
