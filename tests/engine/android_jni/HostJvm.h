#pragma once
// Starts the host's JVM once per test process with the Java stand-ins of the Android classes on its
// class path, and hands it and a stand-in activity to the bridge, as the platform does on a device.

#include <jni.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/android/AndroidJavaObject.h"
#include "engine/android/JavaVm.h"

inline void StartHostJvm() {
    static bool started = [] {
        std::string classPath = std::string("-Djava.class.path=") + APP_JAVA_STANDINS;
        JavaVMOption options[2]{};
        options[0].optionString = classPath.data();
        // The sanitizers keep their signal handlers.
        options[1].optionString = const_cast<char*>("-Xrs");
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        JavaVM* vm = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK)
            throw std::runtime_error("the host JVM did not start");
        engine::android::JavaVm::Use(vm);
        engine::android::JavaVm::SetCurrentActivity(
            std::make_shared<engine::android::AndroidJavaObject>("android.app.Activity", "()V"));
        return true;
    }();
    (void)started;
}
