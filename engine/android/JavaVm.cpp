#include "engine/android/JavaVm.h"

#include <mutex>

#include "engine/android/AndroidError.h"
#include "engine/android/AndroidJavaObject.h"
#include "engine/android/JniText.h"

namespace engine::android {
namespace {

struct JavaVmData {
    std::mutex mutex;
    JavaVM* vm = nullptr;
    std::shared_ptr<AndroidJavaObject> activity;
};

// A thread this bridge attached leaves the machine when it ends, so the machine neither keeps a
// thread object for it nor waits for it at shutdown. Threads the platform attached stay as they are.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread attachedHere;

JavaVmData& VmData() {
    static JavaVmData data;
    return data;
}

// Class and message of a pending throwable, read with the exception cleared so the calls may run.
AndroidError DescribeThrowable(JNIEnv& env, jthrowable error) {
    std::string className = "java.lang.Throwable";
    std::string message;
    jclass errorClass = env.GetObjectClass(error);
    jclass classClass = env.FindClass("java/lang/Class");
    if (errorClass && classClass) {
        jmethodID getName = env.GetMethodID(classClass, "getName", "()Ljava/lang/String;");
        if (getName) {
            auto name = static_cast<jstring>(env.CallObjectMethod(errorClass, getName));
            if (!env.ExceptionCheck()) className = JniText::Read(env, name);
            env.ExceptionClear();
            if (name) env.DeleteLocalRef(name);
        }
        env.ExceptionClear();
        jmethodID getMessage = env.GetMethodID(errorClass, "getMessage", "()Ljava/lang/String;");
        if (getMessage) {
            auto text = static_cast<jstring>(env.CallObjectMethod(error, getMessage));
            if (!env.ExceptionCheck()) message = JniText::Read(env, text);
            env.ExceptionClear();
            if (text) env.DeleteLocalRef(text);
        }
        env.ExceptionClear();
    }
    if (classClass) env.DeleteLocalRef(classClass);
    if (errorClass) env.DeleteLocalRef(errorClass);
    return AndroidError(className, message);
}

}  // namespace

void JavaVm::Use(JavaVM* vm) {
    std::lock_guard lock(VmData().mutex);
    VmData().vm = vm;
}

bool JavaVm::Available() {
    std::lock_guard lock(VmData().mutex);
    return VmData().vm != nullptr;
}

JNIEnv& JavaVm::Env() {
    JavaVM* vm = nullptr;
    {
        std::lock_guard lock(VmData().mutex);
        vm = VmData().vm;
    }
    if (!vm) throw NotSupported("There is no Java virtual machine in this process.");
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK && env) return *env;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK || !env)
        throw Error("This thread could not be attached to the Java virtual machine.");
    attachedHere.vm = vm;
    return *env;
}

void JavaVm::ThrowIfPending(JNIEnv& env) {
    jthrowable error = env.ExceptionOccurred();
    if (!error) return;
    // Clearing comes first because describing the throwable calls Java methods, which is not
    // allowed while an exception is pending. The local reference keeps the throwable alive
    // meanwhile.
    env.ExceptionClear();
    AndroidError described = DescribeThrowable(env, error);
    env.DeleteLocalRef(error);
    throw described;
}

const AndroidJavaObject& JavaVm::CurrentActivity() {
    std::lock_guard lock(VmData().mutex);
    // A wrapper around a null Java object counts as no activity.
    if (!VmData().activity || VmData().activity->IsNull())
        throw NotSupported("There is no current Android activity.");
    // The reference leads into the stored object and does not keep it alive, so don't hold it
    // across a SetCurrentActivity call.
    return *VmData().activity;
}

void JavaVm::SetCurrentActivity(std::shared_ptr<AndroidJavaObject> activity) {
    {
        std::lock_guard lock(VmData().mutex);
        VmData().activity.swap(activity);
    }
    // The previous activity goes here, outside the lock: releasing its reference calls Env().
}

}  // namespace engine::android
