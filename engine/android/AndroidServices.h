#pragma once
// The device services the app talks to: toasts, the content opener, the share chooser and
// connectivity. They start as the desktop stand-ins; on Android, UseJni() puts the JNI forms in
// their place once the platform has handed over the virtual machine and the activity (JavaVm).
// Tests may set any of them. Main thread only.

#include <memory>

#include "engine/android/IConnectivity.h"
#include "engine/android/IContentOpener.h"
#include "engine/android/IShareChooser.h"
#include "engine/android/IToaster.h"

namespace engine::android {

class AndroidServices {
public:
    static std::shared_ptr<IToaster> Toaster();
    static std::shared_ptr<IContentOpener> ContentOpener();
    static std::shared_ptr<IShareChooser> ShareChooser();
    static std::shared_ptr<IConnectivity> Connectivity();

    static void SetToaster(std::shared_ptr<IToaster> toaster);
    static void SetContentOpener(std::shared_ptr<IContentOpener> opener);
    static void SetShareChooser(std::shared_ptr<IShareChooser> chooser);
    static void SetConnectivity(std::shared_ptr<IConnectivity> connectivity);

    static void UseJni();
    static void UseDesktopStandIns();
};

}  // namespace engine::android
