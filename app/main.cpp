#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>
#include <tuple>
#include <vector>

#include "app/AppOptions.h"
#include "app/AppScene.h"
#include "engine/android/AndroidServices.h"
#include "engine/android/DeviceOverlayHost.h"
#include "engine/android/DesktopContentOpener.h"
#include "engine/android/DeviceSettings.h"
#include "delivery/FolderToSave.h"
#include "delivery/WebRequestRawLoader.h"
#include "engine/automation/AutomationSession.h"
#include "engine/core/AppLifecycle.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Errors.h"
#include "engine/core/Input.h"
#include "engine/core/QuitSignals.h"
#include "engine/core/FolderLock.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/OutputFileCheck.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/AdSdkSettings.h"
#include "engine/sdk/AdmobSdk.h"
#include "engine/sdk/VideoAdsSdk.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"
#include "engine/web/WebRequest.h"

#if defined(__ANDROID__)
#include <SDL.h>
#include <SDL_main.h>  // SDL's activity runs SDL_main, which this makes of main()

#include "app/AndroidStartup.h"
#include "engine/core/Errors.h"
#endif

namespace {

#if defined(__ANDROID__)
// The virtual machine, the activity and the internal storage path, as SDL's Java side set them up.
void StartOnAndroid() {
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    JavaVM* vm = nullptr;
    if (!env || env->GetJavaVM(&vm) != JNI_OK) throw engine::Error("SDL gave no Java environment.");
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    const char* storage = SDL_AndroidGetInternalStoragePath();
    try {
        app::AndroidStartup::Run(vm, activity, storage ? storage : "");
    } catch (...) {
        if (activity) env->DeleteLocalRef(activity);
        throw;
    }
    env->DeleteLocalRef(activity);
}
#endif

constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;

// Lifecycle and quit go to the engine; pointers, keys (the back key too: a focused text field takes
// it first), typed text and resizes to the interface.
void Dispatch(const std::vector<engine::PlatformEvent>& events, engine::MainLoop& loop,
              engine::UiSystem& ui) {
    for (const auto& e : events) {
        switch (e.type) {
            case engine::PlatformEventType::FocusGained:
                engine::AppLifecycle::ReportFocus(true);
                break;
            case engine::PlatformEventType::FocusLost:
                engine::AppLifecycle::ReportFocus(false);
                break;
            case engine::PlatformEventType::Paused:
                engine::AppLifecycle::ReportPause(true);
                break;
            case engine::PlatformEventType::Resumed:
#if defined(__ANDROID__)
                // The text size may have been changed in the system's settings meanwhile.
                app::AndroidStartup::ReadDisplay();
#endif
                engine::AppLifecycle::ReportPause(false);
                break;
            case engine::PlatformEventType::Quit:
                loop.RequestQuit(0);
                break;
#if defined(__ANDROID__)
            case engine::PlatformEventType::Resized:
                // A turn: the bars' insets change with the size.
                app::AndroidStartup::ReadDisplay();
                ui.HandleEvent(e);
                break;
#endif
            default:
                ui.HandleEvent(e);
                break;
        }
    }
}

// The run itself; whatever it throws ends the run in main() with one line and the content status.
int Run(const app::AppOptions& given) {
    app::AppOptions options = given;
#if defined(__ANDROID__)
    StartOnAndroid();
#endif
    int width = kDefaultWidth, height = kDefaultHeight;
    if (auto size = app::ParseSize(options.size)) std::tie(width, height) = *size;

    // Evidence goes only where a regular file may stand, in a folder that exists: checked before the run.
    if (!options.screenshot.empty()) {
        if (auto problem = engine::OutputFileCheck::Problem(options.screenshot, "screenshot")) {
            engine::Log::Error(*problem);
            return app::kContentExitCode;
        }
    }

    if (!options.packageDir.empty()) engine::AppPaths::SetPackageFolder(options.packageDir);
    if (!options.dataDir.empty()) engine::AppPaths::SetDataFolder(options.dataDir);
    // One run per data folder: a second would overwrite the first one's saves with its own. A preview
    // shows one template and writes nothing there, so it may run beside an app (and leaves its
    // temporaries alone).
    std::optional<engine::FolderLock> instance;
    if (options.preview.empty()) {
        const std::filesystem::path dataFolder = engine::AppPaths::DataFolder();
        std::error_code folderError;
        std::filesystem::create_directories(dataFolder, folderError);
        instance.emplace(dataFolder);
        if (!instance->Held()) {
            engine::Log::Error("The data folder " + dataFolder.string() +
                               " is in use by another run of the app (or cannot be opened); this one stops.");
            return app::kContentExitCode;
        }
        // Copies that a killed run left unfinished; no copy is under way yet.
        delivery::WebRequestRawLoader::RemoveLeftovers(delivery::FolderToSave::FolderPath());
        engine::android::DesktopContentOpener::RemoveLeftovers();
    }

    if (!options.adsSettings.empty()) {
        try {
            engine::sdk::AdSdkSettings::SetActive(engine::sdk::AdSdkSettings::Load(options.adsSettings));
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("The ads settings could not be read: ") + e.what());
            return app::kUsageExitCode;
        }
    }

    // The device stand-ins: given file, else the packaged default (a package without one keeps the defaults).
    try {
        std::filesystem::path deviceSettings = options.deviceSettings;
        if (deviceSettings.empty()) {
            deviceSettings = engine::AppPaths::PackageFolder() / engine::android::DeviceSettings::DefaultFile;
            if (!std::filesystem::exists(deviceSettings)) deviceSettings.clear();
        }
        if (!deviceSettings.empty())
            engine::android::DeviceSettings::SetActive(engine::android::DeviceSettings::Load(deviceSettings));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The device settings could not be read: ") + e.what());
        return app::kUsageExitCode;
    }

    // The ad stand-ins answer as the real networks do without a connection: the device stand-in decides.
    const auto online = [] { return engine::android::AndroidServices::Connectivity()->IsConnected(); };
    engine::sdk::AdmobSdk::Shared()->SetConnectivity(online);
    engine::sdk::VideoAdsSdk::Shared()->SetConnectivity(online);

    engine::MainLoop loop;
    engine::Window window("Add-on catalogue", width, height,
                          options.headless ? engine::WindowMode::Headless : engine::WindowMode::Windowed);
    // Scripted runs with a fixed step go as fast as the machine: no waiting for the display.
    engine::Renderer renderer(window, !options.fixedStep);
    engine::Screen::SetSize(width, height);
#if !defined(__ANDROID__)
    // On Android the platform reports these; here the command line stands in for it.
    engine::DisplayMetrics display;
    if (auto insets = app::ParseInsets(options.safeArea)) {
        const auto& [left, top, right, bottom] = *insets;
        display.insets = {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right),
                          static_cast<float>(top)};
    }
    display.density = static_cast<float>(options.density.value_or(1.0));
    display.fontScale = static_cast<float>(options.fontScale.value_or(1.0));
    engine::Screen::SetDisplayMetrics(display);
#endif
    engine::Scene scene(&loop, {static_cast<float>(width), static_cast<float>(height)});
    engine::UiSystem ui(scene, renderer);
    ui.SetBackground(engine::Color::FromRgba8(0xF4, 0xF6, 0xFB));
    ui.Attach(loop);
    const engine::Connection presenting =
        loop.AddPhaseHandler(engine::FramePhase::Render, [&] { window.Present(renderer); });

    // The event log opens before the scene, so that what the start reports (the saved state that could
    // not be read, say) is in it.
    std::unique_ptr<engine::AutomationSession> automation;
    try {
        automation = std::make_unique<engine::AutomationSession>(options.automation, options.eventLog, loop,
                                                                 &ui.eventSystem());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Could not start the automation: ") + e.what());
        return app::kContentExitCode;
    }

    // The scene comes from the package; --preview shows one template alone instead.
    std::unique_ptr<app::AppScene> appScene;
    try {
        appScene = std::make_unique<app::AppScene>(scene);
        if (options.preview.empty()) {
            appScene->Load();
        } else {
            appScene->LoadPreview(options.preview);
            if (!options.quitAfter && options.automation.empty()) options.quitAfter = 0.0;
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The app could not start: ") + e.what());
        return app::kContentExitCode;
    }
    engine::android::DeviceOverlayHost::Shared()->AttachScene(scene, loop);
    if (engine::AutomationDriver* driver = automation->driver())
        driver->SetResizer([&window](int w, int h) { window.Resize(w, h); });

    using Clock = std::chrono::steady_clock;
    // Without a fixed step, frames are paced at 60 per second as a display's refresh would.
    const auto framePeriod =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
    auto last = Clock::now();
    std::vector<engine::PlatformEvent> events;
    while (!loop.QuitRequested()) {
        events.clear();
        window.PollEvents(events);
        Dispatch(events, loop, ui);
        automation->Tick(loop, scene, &renderer);
        if (const int signal = engine::QuitSignals::Received()) loop.RequestQuit(128 + signal);
        if (loop.QuitRequested()) break;

        double step = 0.0;
        if (options.fixedStep) {
            step = *options.fixedStep;
        } else {
            // A vsynced present waits for the display itself; the shorter sleep only keeps a present
            // that does not wait from spinning.
            std::this_thread::sleep_until(last + (renderer.vsync() ? framePeriod / 2 : framePeriod));
            const auto now = Clock::now();
            step = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        loop.Step(step);
        if (options.quitAfter && loop.GameClock().Time() >= *options.quitAfter) loop.RequestQuit(0);
    }
    engine::AppLifecycle::ReportQuit();
    // Copies still under way are cut short with their temporaries, not finished for nobody.
    engine::WebRequest::AbortAll();

    int status = loop.ExitCode();
    if (!options.screenshot.empty()) {
        try {
            // Again: the run may have been long, and the rename would replace whatever stands there now.
            if (auto problem = engine::OutputFileCheck::Problem(options.screenshot, "screenshot"))
                throw engine::IOError(*problem);
            ui.SaveScreenshot(options.screenshot);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Could not write the screenshot: ") + e.what());
            if (status == 0) status = app::kContentExitCode;
        }
    }
    // A run whose record is incomplete has not passed, whatever its script said.
    if (automation->EventLogFailed()) {
        engine::Log::Error("The event log " + options.eventLog +
                           " could not be written completely; it is removed.");
        if (status == 0) status = app::kContentExitCode;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    engine::QuitSignals::Install();
    app::AppOptions options;
    if (auto exit = app::ParseOptions(argc, argv, options)) return *exit;
    try {
        return Run(options);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The app stopped: ") + e.what());
        return app::kContentExitCode;
    }
}
