#pragma once
// Starts the host's JVM once per test process with the app's Java classes and the stand-ins of the
// Android classes on its class path, and hands it and an instance of the app's activity to the bridge,
// as the platform does on a device.

#include <jni.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/android/AndroidJavaObject.h"
#include "engine/android/JavaVm.h"

inline constexpr const char* kActivityClass = "catalogue.app.CatalogueActivity";

inline JavaVM* StartHostJvm() {
    static JavaVM* vm = [] {
        std::string classPath = std::string("-Djava.class.path=") + APP_JAVA_CLASSES;
        std::string filePaths = std::string("-Dstandin.filePaths=") + APP_FILE_PATHS_XML;
        JavaVMOption options[3]{};
        options[0].optionString = classPath.data();
        options[1].optionString = filePaths.data();
        // The sanitizers keep their signal handlers.
        options[2].optionString = const_cast<char*>("-Xrs");
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 3;
        args.options = options;
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK)
            throw std::runtime_error("the host JVM did not start");
        engine::android::JavaVm::Use(created);
        engine::android::JavaVm::SetCurrentActivity(
            std::make_shared<engine::android::AndroidJavaObject>(kActivityClass, "()V"));
        return created;
    }();
    return vm;
}
