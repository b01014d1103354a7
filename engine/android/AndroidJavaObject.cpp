/*
 * Wraps Java objects in shared global references: construction and lookups end in Adopt, which
 * trades JNI's short-lived local reference for a global one that the last copy deletes.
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
        // Env may throw, and an exception leaving a destructor would end the process.
        JavaVm::Env().DeleteGlobalRef(object);
    } catch (...) {
    }
}

AndroidJavaObject::AndroidJavaObject(const std::string& className, const std::string& constructorSignature,
                                     std::vector<JniArgument> arguments) {
    AndroidJavaClass type(className);
    JNIEnv& env = JavaVm::Env();
    // The signature picks the overload, as JNI gives every constructor the same name.
    jmethodID constructor = env.GetMethodID(type.Raw(), "<init>", constructorSignature.c_str());
    JavaVm::ThrowIfPending(env);
    JniArguments args(env, arguments);
    jobject local = env.NewObjectA(type.Raw(), constructor, args.data());
    JavaVm::ThrowIfPending(env);
    *this = Adopt(env, local);
}

// The caller must not use the local reference afterwards. The global one outlives the native call
// and works on any thread.
AndroidJavaObject AndroidJavaObject::Adopt(JNIEnv& env, jobject local) {
    AndroidJavaObject object;
    if (!local) return object;
    object._ref = std::make_shared<GlobalRef>();
    object._ref->object = env.NewGlobalRef(local);
    env.DeleteLocalRef(local);
    return object;
}

std::string AndroidJavaObject::ClassName() const {
    if (IsNull()) return {};
    JNIEnv& env = JavaVm::Env();
    // The class is itself a Java object, so its getName is an ordinary instance call.
    AndroidJavaObject type = Adopt(env, env.GetObjectClass(Raw()));
    return type.Call<std::string>("getName", "()Ljava/lang/String;");
}

void AndroidJavaObject::ThrowNullCall(const std::string& method) {
    throw InvalidOperation("The Java method " + method + " was called on a null object.");
}

}  // namespace engine::android
