#pragma once
// The process's Java virtual machine and the current activity, as the bridge calls reach them.
// On Android the platform glue hands both over at start; on a desktop host a test starts a JVM
// itself (JNI_CreateJavaVM) and hands it over the same way. Other threads are attached on their
// first call and detached when they end.

#include <jni.h>

#include <memory>
#include <string>

namespace engine::android {

class AndroidJavaObject;

class JavaVm {
public:
    // Uses a virtual machine that the platform started.
    static void Use(JavaVM* vm);
    static bool Available();

    // The calling thread's environment; throws NotSupported when no virtual machine is there.
    static JNIEnv& Env();

    // Throws AndroidError when the last call left a Java exception, and clears it.
    static void ThrowIfPending(JNIEnv& env);

    // The activity the bridge passes as the context; throws NotSupported while none is set.
    static const AndroidJavaObject& CurrentActivity();
    static void SetCurrentActivity(std::shared_ptr<AndroidJavaObject> activity);
};

}  // namespace engine::android
