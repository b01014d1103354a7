// The add-on list at scale: a fill of N add-ons (256 x 256 previews) made by the fill generator and
// converted, the app started at 540 x 960 (or --size WxH) with the software renderer headless (or, with
// --renderer accelerated, the GPU renderer in a window: a display is needed, under Xvfb Mesa draws) and
// driven to the main menu, then: the time from the tap on addonListButton to the first card showing its name, the longest
// frame while the list fills, frame times while flinging through the whole list and back, the resident
// set after that, and a search typed into the list's field: the time from the typing pause's end to the
// first matching card showing its name, and the longest frame while typing and refilling. Each size runs in a
// process of its own, so that the resident sets compare. With the accelerated renderer, frame times are
// the main thread's up to the present call; SDL handing its queue to the GL driver and the present are
// printed beside them.
//
// bench_addon_list                 # 1,000 and 10,000 add-ons
// bench_addon_list --addons N      # one size
// bench_addon_list --size 1080x2400 --renderer accelerated

#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/FrameTarget.h"
#include "bench/support/Percentile.h"
#include "app/AppScene.h"
#include "engine/automation/AutomationSession.h"
#include "engine/core/AppLifecycle.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "tools/fill_generator/FillGenerator.h"
#include "widgets/addon_cards/AddonsScrollRect.h"
#include "search/SearchAsYouType.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

using bench_support::Percentile;

constexpr double kStep = 1.0 / 60.0;

double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}


double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The converted fill in v1/, beside links to the app's own packaged content.
fs::path MakePackage(const fs::path& root, int addons) {
    fill_generator::FillGenerator::Options options;
    options.addons = addons;
    options.categories = 10;
    options.screenshotsPerAddon = 1;
    options.packagesPerAddon = 1;
    options.packageBytes = 1024;
    options.iconSize = 256;
    fill_generator::FillGenerator(options).Generate(root / "fill");
    const fs::path package = root / "package";
    fs::create_directories(package / "v1");
    const std::string command = std::string(FILL_CONVERTER_PATH) + " --quiet --locales '" +
                                (root / "fill" / "AvailableLocales.txt").string() + "' '" +
                                (root / "fill").string() + "' '" + (package / "v1").string() + "'";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("the fill could not be converted");
    for (const auto& entry : fs::directory_iterator(fs::path(APP_BINARY_DIR) / "package"))
        if (entry.path().filename() != "v1")
            fs::create_symlink(entry.path(), package / entry.path().filename());
    return package;
}

struct Figures {
    double firstName = -1, longestFillFrame = 0, flingMedian = 0, flingP99 = 0, rss = 0;
    double searchShown = -1, longestSearchFrame = 0;
    int flingFrames = 0;
    double flushMedian = 0, presentMedian = 0;
};

struct Display {
    int width = 540;
    int height = 960;
    bool accelerated = false;
};

int RunOne(int addons, double flingSpeed, const Display& display) {
    std::string pattern = (fs::temp_directory_path() / "bench_addon_list-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return 2;
    const fs::path root = pattern;
    // The fill and the data folder go whichever way the run ends.
    struct RemoveOnExit {
        fs::path path;
        ~RemoveOnExit() {
            std::error_code error;
            fs::remove_all(path, error);
        }
    } removeRoot{root};
    const fs::path package = MakePackage(root, addons);
    engine::AppPaths::SetPackageFolder(package);
    engine::AppPaths::SetDataFolder(root / "data");
    std::ofstream(root / "to_menu.jsonl")
        << "{\"cmd\":\"wait_for\",\"target\":\"consentAcceptButton\",\"state\":\"visible\",\"timeout\":60}\n"
           "{\"cmd\":\"tap\",\"target\":\"consentAcceptButton\"}\n"
           "{\"cmd\":\"wait_for\",\"target\":\"continueButton\",\"state\":\"visible\",\"timeout\":60}\n"
           "{\"cmd\":\"tap\",\"target\":\"continueButton\"}\n"
           "{\"cmd\":\"wait_for\",\"target\":\"adCloseButton\",\"state\":\"visible\",\"timeout\":60}\n"
           "{\"cmd\":\"tap\",\"target\":\"adCloseButton\"}\n"
           "{\"cmd\":\"wait_for\",\"target\":\"addonListButton\",\"state\":\"visible\",\"timeout\":60}\n"
           "{\"cmd\":\"wait\",\"seconds\":1}\n"
           // Keeps the script (and so the run) going while the bench takes over; a script's wait is at
           // most a day.
           "{\"cmd\":\"wait\",\"seconds\":86400}\n";

    // The log stays off the console (BENCH_LOG=1 shows it); its warnings and errors are kept, to say
    // why the menu did not show.
    engine::Log::SetConsoleEnabled(std::getenv("BENCH_LOG") != nullptr);
    std::mutex logMutex;
    std::vector<std::string> problems;
    const engine::Connection logListener = engine::Log::Subscribe([&](engine::LogLevel level, const std::string& text) {
        if (level == engine::LogLevel::Info) return;
        const std::lock_guard lock(logMutex);
        if (problems.size() < 20) problems.push_back(std::string(engine::LogLevelName(level)) + ": " + text);
    });
    auto failed = [&](const std::string& what) {
        std::fprintf(stderr, "addon_list: %s\n", what.c_str());
        const std::lock_guard lock(logMutex);
        for (const std::string& line : problems) std::fprintf(stderr, "  log %s\n", line.c_str());
        return 1;
    };
    engine::MainLoop loop;
    std::unique_ptr<bench_support::FrameTarget> target;
    try {
        target = std::make_unique<bench_support::FrameTarget>(display.width, display.height, display.accelerated);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "addon_list: %s\n", e.what());
        return 2;
    }
    engine::Renderer& renderer = target->renderer();
    engine::Screen::SetSize(display.width, display.height);
    engine::Scene scene(&loop, {static_cast<float>(display.width), static_cast<float>(display.height)});
    engine::UiSystem ui(scene, renderer);
    ui.Attach(loop);
    const engine::Connection presenting =
        loop.AddPhaseHandler(engine::FramePhase::Render, [&] { target->window().Present(renderer); });
    // The app's own part of a frame: up to the present call.
    auto frameMs = [&](Clock::time_point start) { return target->MainThreadMs(Milliseconds(Clock::now() - start)); };
    app::AppScene appScene(scene);
    appScene.Load();
    engine::AutomationSession automation((root / "to_menu.jsonl").string(), {}, loop, &ui.eventSystem());

    // To the main menu, as a person would get there.
    engine::GameObject* menuButton = nullptr;
    // Each wait of the script gives up after 60 s of game time; two minutes bound the whole way.
    while (!menuButton && loop.GameClock().Time() < 120.0) {
        // The script ends only by failing (its last wait outlasts the bench).
        if (const std::optional<int> status = automation.Tick(loop, scene, &renderer))
            return failed("the script to the main menu ended with status " + std::to_string(*status));
        loop.Step(kStep);
        if (engine::GameObject* found = scene.Find("addonListButton");
            found && found->activeInHierarchy() && loop.GameClock().Time() > 6.0)
            menuButton = found;
    }
    if (!menuButton) return failed("the main menu did not show");
    for (int i = 0; i < 90; ++i) loop.Step(kStep);  // the menu's fade-in and the banner settle

    Figures figures;
    const auto tapped = Clock::now();
    menuButton->GetComponent<engine::Button>()->Press();
    widgets::AddonsScrollRect* list = nullptr;
    int quiet = 0;
    for (int frame = 0; frame < 20000 && quiet < 30; ++frame) {
        const auto start = Clock::now();
        loop.Step(kStep);
        figures.longestFillFrame = std::max(figures.longestFillFrame, frameMs(start));
        if (!list)
            if (engine::GameObject* found = scene.Find("AddonsScrollRect"))
                list = found->GetComponent<widgets::AddonsScrollRect>().TryGet();
        if (list && figures.firstName < 0 && !list->Cards().empty() &&
            !list->Cards()[0]->addonNameText->text().empty())
            figures.firstName = Milliseconds(Clock::now() - tapped);
        const bool busy = !list || list->IsFilling() || loop.OutstandingWork() > 0 || figures.firstName < 0;
        quiet = busy ? 0 : quiet + 1;
    }
    if (!list || list->CardCount() != static_cast<std::size_t>(addons)) {
        std::fprintf(stderr, "the list did not fill (%zu cards)\n", list ? list->CardCount() : 0u);
        return 1;
    }

    std::printf("%6d add-ons: first name %7.1f ms, longest fill frame %6.1f ms, resident after the fill %6.1f MB\n",
                addons, figures.firstName, figures.longestFillFrame, ResidentMiB());
    std::fflush(stdout);

    // A fling to the bottom and back, kept up frame after frame.
    engine::ScrollRect& scroll = *list->ScrollRect();
    std::vector<double> frames, flushes, presents;
    for (const float direction : {1.f, -1.f}) {
        for (int frame = 0; frame < 200000; ++frame) {
            const float position = scroll.verticalNormalizedPosition();
            if ((direction > 0 && position <= 0.f) || (direction < 0 && position >= 1.f)) break;
            scroll.SetVelocity({0.f, direction * static_cast<float>(flingSpeed)});
            const auto start = Clock::now();
            loop.Step(kStep);
            frames.push_back(frameMs(start));
            flushes.push_back(target->FlushMs());
            presents.push_back(target->PresentMs());
        }
        scroll.StopMovement();
        for (int i = 0; i < 30; ++i) loop.Step(kStep);
    }
    figures.flingFrames = static_cast<int>(frames.size());
    figures.flingMedian = Percentile(frames, 0.5);
    figures.flingP99 = Percentile(frames, 0.99);
    figures.flushMedian = Percentile(flushes, 0.5);
    figures.presentMedian = Percentile(presents, 0.5);
    figures.rss = ResidentMiB();

    // Three characters typed into the search field, one every 0.1 s, then the pause and the refill: the
    // time from the pause's end to the first matching card showing its name, and the longest frame.
    engine::GameObject* fieldObject = scene.Find("searchField");
    engine::InputField* field =
        fieldObject ? fieldObject->GetComponent<engine::InputField>().TryGet() : nullptr;
    if (!field) {
        std::fprintf(stderr, "the list has no search field\n");
        return 1;
    }
    const std::string query = "777";  // "Add-on 777" and the add-ons whose number starts with it
    field->ActivateInputField();
    double lastKey = 0;
    auto timedStep = [&] {
        const auto start = Clock::now();
        loop.Step(kStep);
        figures.longestSearchFrame = std::max(figures.longestSearchFrame, frameMs(start));
    };
    for (const char c : query) {
        field->OnTextInput(std::string(1, c));
        lastKey = loop.RealClock().Time();
        for (int i = 0; i < 6; ++i) timedStep();
    }
    std::optional<Clock::time_point> pauseEnd;
    for (int frame = 0; frame < 20000 && figures.searchShown < 0; ++frame) {
        timedStep();
        if (!pauseEnd && loop.RealClock().Time() - lastKey >= search::SearchAsYouType::kPause - 1e-9)
            pauseEnd = Clock::now();
        if (pauseEnd && !list->Cards().empty() && list->CardCount() < static_cast<std::size_t>(addons) &&
            list->Cards()[0]->addonNameText->text().find(query) != std::string::npos)
            figures.searchShown = Milliseconds(Clock::now() - *pauseEnd);
    }
    for (int frame = 0; frame < 20000 && (list->IsFilling() || loop.OutstandingWork() > 0); ++frame)
        timedStep();

    // The software renderer is held to the fling and memory targets at the reference size; the
    // accelerated one to the main thread's budget (its driver's memory is not the app's).
    const bool software = !renderer.accelerated();
    const bool reference = display.width == 540 && display.height == 960;
    std::printf("%6d add-ons: %dx%d, renderer: %s\n", addons, display.width, display.height,
                renderer.name().c_str());
    std::printf(
        "%6d add-ons: first name %7.1f ms (target < 500) | longest fill frame %6.1f ms (< 50) | "
        "fling %d frames: median %5.2f ms (%s), p99 %5.2f ms (%s) | resident %6.1f MB (%s)\n",
        addons, figures.firstName, figures.longestFillFrame, figures.flingFrames, figures.flingMedian,
        software ? (reference ? "< 4" : "baseline") : "main thread < 2", figures.flingP99,
        software && reference ? "< 8" : "-", figures.rss, software ? "< 250" : "with the GL driver");
    if (!software)
        std::printf("%6d add-ons: beside the fling's frames %5.2f ms handing the queue to the GL driver, %5.2f ms "
                    "in the present (medians)\n",
                    addons, figures.flushMedian, figures.presentMedian);
    std::printf(
        "%6d add-ons: search \"777\" shown %6.1f ms after the pause (target < 150) | longest frame while "
        "typing and refilling %6.1f ms (< 50)\n",
        addons, figures.searchShown, figures.longestSearchFrame);
    std::fflush(stdout);
    engine::AppLifecycle::ReportQuit();
    const bool flingMet = software ? !reference || (figures.flingMedian < 4 && figures.flingP99 < 8)
                                   : figures.flingMedian < 2;
    const bool met = figures.firstName >= 0 && figures.firstName < 500 && figures.longestFillFrame < 50 &&
                     flingMet && (!software || figures.rss < 250) && figures.searchShown >= 0 &&
                     figures.searchShown < 150 && figures.longestSearchFrame < 50;
    return met ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"The add-on list with a large catalogue."};
    int addons = 0;
    double flingSpeed = 30000.0;
    app.add_option("--addons", addons, "Add-ons in the fill (both 1,000 and 10,000 when not given)");
    app.add_option("--fling-speed", flingSpeed, "Scroll speed of the fling in reference units per second")
        ->capture_default_str();
    std::string size = "540x960";
    std::string rendererName = "software";
    app.add_option("--size", size, "Window size, WxH")->capture_default_str();
    app.add_option("--renderer", rendererName, "software, or accelerated (needs a display)")
        ->check(CLI::IsMember({"software", "accelerated"}))
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    const auto parsed = bench_support::ParseSize(size);
    if (!parsed) {
        std::fprintf(stderr, "--size takes WxH, as 1080x2400\n");
        return 2;
    }
    const Display display{parsed->first, parsed->second, rendererName == "accelerated"};
    if (addons > 0) return RunOne(addons, flingSpeed, display);
    int status = 0;
    for (const int count : {1000, 10000}) {
        const std::string command = std::string(argv[0]) + " --addons " + std::to_string(count) +
                                    " --fling-speed " + std::to_string(flingSpeed) + " --size " + size +
                                    " --renderer " + rendererName;
        if (std::system(command.c_str()) != 0) status = 1;
    }
    return status;
}
