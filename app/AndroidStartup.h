#pragma once
// The app's start on Android, before anything reads a folder or a device service: the JNI services in
// place of the desktop stand-ins, the data folder in the app's internal storage, the store link's
// package identifier and the display's safe area and density from the platform.

#include <jni.h>

#include <filesystem>

namespace app {

class AndroidStartup {
public:
    static void Run(JavaVM* vm, jobject activity, const std::filesystem::path& internalStorage);
};

}  // namespace app
