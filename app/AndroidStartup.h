#pragma once
// The app's start on Android, before anything reads a folder or a device service: the JNI services in
// place of the desktop stand-ins, the data folder in the app's internal storage, the store link's
// package identifier, the display's safe area, density and text size from the platform, and the orientations
// SDL's window may take (phones stay portrait, tablets turn).

#include <jni.h>

#include <filesystem>

namespace app {

class AndroidStartup {
public:
    static void Run(JavaVM* vm, jobject activity, const std::filesystem::path& internalStorage);
    // Reads the safe area, density and text size again: a turn moves the system bars (the navigation
    // bar goes to a side in landscape), and the user may change the text size while the app is in the
    // background. Called on every resize of the window and on coming back to the foreground; a failure
    // keeps the last values.
    static void ReadDisplay();
};

}  // namespace app
