#pragma once
// What the app takes from Android at start: the virtual machine and the activity SDL hands over, the
// app's package name, and the display's safe area and density as the app's Java helper reads them.

#include <jni.h>

#include <string>

#include "engine/ui/Screen.h"

namespace engine::android {

class AndroidPlatform {
public:
    static constexpr const char* DisplayInfoClass = "catalogue.plugins.DisplayInfo";

    // Uses the machine and the activity (a reference of the calling thread) for every bridge call
    // and puts the JNI device services in place of the desktop stand-ins.
    static void Bind(JavaVM* vm, jobject activity);

    // The activity's package name (the application id).
    static std::string PackageName();
    // The system bars' and cut-outs' insets in pixels, and the density in dots per inch.
    static SafeAreaInsets SafeArea();
    static float Dpi();
    // The user's text size setting (1 is normal).
    static float FontScale();
    // The orientations the app takes on this device, in the words of SDL's orientation hint
    // (portrait alone on a phone, every one on a tablet).
    static std::string Orientations();
};

}  // namespace engine::android
