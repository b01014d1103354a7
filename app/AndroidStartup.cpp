#include "app/AndroidStartup.h"

#include <SDL_hints.h>

#include <exception>
#include <string>

#include "device/StorePage.h"
#include "engine/android/AndroidPlatform.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/ui/Screen.h"

namespace app {

void AndroidStartup::Run(JavaVM* vm, jobject activity, const std::filesystem::path& internalStorage) {
    if (internalStorage.empty()) throw engine::ArgumentError("Android gave no internal storage path.");
    engine::android::AndroidPlatform::Bind(vm, activity);
    engine::AppPaths::SetDataFolder(internalStorage);
    device::StorePage::SetPackageId(engine::android::AndroidPlatform::PackageName());
    engine::Screen::SetSafeAreaInsets(engine::android::AndroidPlatform::SafeArea());
    engine::Screen::SetDpi(engine::android::AndroidPlatform::Dpi());
    engine::Screen::SetFontScale(engine::android::AndroidPlatform::FontScale());
    // SDL requests the activity's orientation again when it makes the window (a resizable one with
    // no hint would turn on a phone too): the hint keeps it to the activity's own rule.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, engine::android::AndroidPlatform::Orientations().c_str());
}

void AndroidStartup::ReadDisplay() {
    try {
        engine::Screen::SetSafeAreaInsets(engine::android::AndroidPlatform::SafeArea());
        engine::Screen::SetDpi(engine::android::AndroidPlatform::Dpi());
        engine::Screen::SetFontScale(engine::android::AndroidPlatform::FontScale());
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("The display's insets, density and text size could not be read again: ") + e.what());
    }
}

}  // namespace app
