#include "app/AndroidStartup.h"

#include "device/StorePage.h"
#include "engine/android/AndroidPlatform.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Errors.h"
#include "engine/ui/Screen.h"

namespace app {

void AndroidStartup::Run(JavaVM* vm, jobject activity, const std::filesystem::path& internalStorage) {
    if (internalStorage.empty()) throw engine::ArgumentError("Android gave no internal storage path.");
    engine::android::AndroidPlatform::Bind(vm, activity);
    engine::AppPaths::SetDataFolder(internalStorage);
    device::StorePage::SetPackageId(engine::android::AndroidPlatform::PackageName());
    engine::Screen::SetSafeAreaInsets(engine::android::AndroidPlatform::SafeArea());
    engine::Screen::SetDpi(engine::android::AndroidPlatform::Dpi());
}

}  // namespace app
