/*
 * Carries Java objects through C++ as shared global references. Objects enter through Adopt,
 * whether newly constructed or returned by a call; copies share one GlobalRef, and the last to go
 * releases it. The typed calls resolve the method ID on the object's runtime class, pack the
 * arguments, call, and check for a Java exception before using the result.
 */
#include "engine/android/AndroidJavaObject.h"

#include "engine/android/AndroidError.h"
#include "engine/android/AndroidJavaClass.h"
#include "engine/android/JavaVm.h"
#include "engine/android/JniArguments.h"

namespace engine::android {

AndroidJavaObject::GlobalRef::~GlobalRef() {
    if (!object) return;
    // The machine may be gone at process exit; then there is nothing to release.
    try {
        // An exception leaving a destructor would end the process, hence the catch-all.
        JavaVm::Env().DeleteGlobalRef(object);
    } catch (...) {
    }
}

AndroidJavaObject::AndroidJavaObject(const std::string& className, const std::string& constructorSignature,
                                     std::vector<JniArgument> arguments) {
    AndroidJavaClass type(className);
    JNIEnv& env = JavaVm::Env();
    // <init> is JNI's name for a constructor, and its signature returns void:
    // "(Ljava/lang/String;)V" takes one string.
    jmethodID constructor = env.GetMethodID(type.Raw(), "<init>", constructorSignature.c_str());
    JavaVm::ThrowIfPending(env);
    JniArguments args(env, arguments);
    jobject local = env.NewObjectA(type.Raw(), constructor, args.data());
    JavaVm::ThrowIfPending(env);
    *this = Adopt(env, local);
}

// A local reference is bound to its thread and dies when the native call returns to Java; the
// global one made here can be stored and used from other threads.
AndroidJavaObject AndroidJavaObject::Adopt(JNIEnv& env, jobject local) {
    AndroidJavaObject object;
    if (!local) return object;
    object._ref = std::make_shared<GlobalRef>();
    object._ref->object = env.NewGlobalRef(local);
    // Deleted only once the global reference exists, so the object stays reachable throughout;
    // freeing it here keeps a long loop from filling the local reference table.
    env.DeleteLocalRef(local);
    return object;
}

std::string AndroidJavaObject::ClassName() const {
    if (IsNull()) return {};
    JNIEnv& env = JavaVm::Env();
    // The object's class is itself a Java object, so getName is called on it; for an Intent it
    // gives android.content.Intent.
    AndroidJavaObject type = Adopt(env, env.GetObjectClass(Raw()));
    return type.Call<std::string>("getName", "()Ljava/lang/String;");
}

jmethodID AndroidJavaObject::Method(JNIEnv& env, const std::string& method,
                                    const std::string& signature) const {
    // Stops here because GetObjectClass must not be given null.
    if (IsNull()) throw InvalidOperation("The Java method " + method + " was called on a null object.");
    jclass type = env.GetObjectClass(Raw());
    jmethodID id = env.GetMethodID(type, method.c_str(), signature.c_str());
    // DeleteLocalRef is among the few JNI functions allowed while an exception is pending, so it
    // can come before the check and the reference is freed on failure too.
    env.DeleteLocalRef(type);
    JavaVm::ThrowIfPending(env);
    return id;
}

void AndroidJavaObject::CallVoid(const std::string& method, const std::string& signature,
                                 const std::vector<JniArgument>& arguments) const {
    JNIEnv& env = JavaVm::Env();
    jmethodID id = Method(env, method, signature);
    JniArguments args(env, arguments);
    env.CallVoidMethodA(Raw(), id, args.data());
    JavaVm::ThrowIfPending(env);
}

bool AndroidJavaObject::CallBool(const std::string& method, const std::string& signature,
                                 const std::vector<JniArgument>& arguments) const {
    JNIEnv& env = JavaVm::Env();
    jmethodID id = Method(env, method, signature);
    JniArguments args(env, arguments);
    const jboolean result = env.CallBooleanMethodA(Raw(), id, args.data());
    JavaVm::ThrowIfPending(env);
    return result == JNI_TRUE;
}

int AndroidJavaObject::CallInt(const std::string& method, const std::string& signature,
                               const std::vector<JniArgument>& arguments) const {
    JNIEnv& env = JavaVm::Env();
    jmethodID id = Method(env, method, signature);
    JniArguments args(env, arguments);
    const jint result = env.CallIntMethodA(Raw(), id, args.data());
    JavaVm::ThrowIfPending(env);
    return static_cast<int>(result);
}

std::string AndroidJavaObject::CallString(const std::string& method, const std::string& signature,
                                          const std::vector<JniArgument>& arguments) const {
    // Java strings are objects, so the object call serves; this local keeps the reference alive
    // while ToString reads it.
    AndroidJavaObject result = CallObject(method, signature, arguments);
    return JavaVm::ToString(JavaVm::Env(), static_cast<jstring>(result.Raw()));
}

AndroidJavaObject AndroidJavaObject::CallObject(const std::string& method, const std::string& signature,
                                                const std::vector<JniArgument>& arguments) const {
    JNIEnv& env = JavaVm::Env();
    jmethodID id = Method(env, method, signature);
    JniArguments args(env, arguments);
    jobject local = env.CallObjectMethodA(Raw(), id, args.data());
    JavaVm::ThrowIfPending(env);
    return Adopt(env, local);
}

}  // namespace engine::android
