/*
 * Gives static JNI access to one Java class. The constructor finds the class and keeps it in a
 * global reference; a read or call then fetches the JNIEnv afresh, since one belongs to a single
 * thread, looks up the ID by name and signature, and uses it. Java exceptions are checked for
 * after lookups and calls, and object results go through Adopt, so callers get no local references
 * to free.
 */
#include "engine/android/AndroidJavaClass.h"

#include <algorithm>

#include "engine/android/AndroidError.h"
#include "engine/android/JavaVm.h"
#include "engine/android/JniArguments.h"

namespace engine::android {

AndroidJavaClass::AndroidJavaClass(const std::string& className) : _name(className) {
    std::string path = className;
    // FindClass wants slashes: android.widget.Toast becomes android/widget/Toast.
    std::replace(path.begin(), path.end(), '.', '/');
    JNIEnv& env = JavaVm::Env();
    jclass local = env.FindClass(path.c_str());
    // Checked before Adopt, because most JNI functions must not be called while an exception is
    // pending.
    JavaVm::ThrowIfPending(env);
    _class = AndroidJavaObject::Adopt(env, local);
}

jfieldID AndroidJavaClass::Field(JNIEnv& env, const std::string& field, const char* signature) const {
    // The type is part of the lookup: an int field asked for as "Z" is not found.
    jfieldID id = env.GetStaticFieldID(Raw(), field.c_str(), signature);
    JavaVm::ThrowIfPending(env);
    return id;
}

jmethodID AndroidJavaClass::Method(JNIEnv& env, const std::string& method,
                                   const std::string& signature) const {
    // The signature picks among overloads, and an instance method of that name does not match.
    jmethodID id = env.GetStaticMethodID(Raw(), method.c_str(), signature.c_str());
    JavaVm::ThrowIfPending(env);
    return id;
}

bool AndroidJavaClass::GetStaticBool(const std::string& field) const {
    JNIEnv& env = JavaVm::Env();
    // Field runs as an argument, so a failed lookup throws before the read can get an invalid ID.
    return env.GetStaticBooleanField(Raw(), Field(env, field, "Z")) == JNI_TRUE;
}

int AndroidJavaClass::GetStaticInt(const std::string& field) const {
    JNIEnv& env = JavaVm::Env();
    return static_cast<int>(env.GetStaticIntField(Raw(), Field(env, field, "I")));
}

std::string AndroidJavaClass::GetStaticString(const std::string& field) const {
    // Held in a local so that the global reference outlives the conversion of the raw pointer.
    AndroidJavaObject value = GetStaticObject(field, "Ljava/lang/String;");
    return JavaVm::ToString(JavaVm::Env(), static_cast<jstring>(value.Raw()));
}

AndroidJavaObject AndroidJavaClass::GetStaticObject(const std::string& field,
                                                    const std::string& signature) const {
    JNIEnv& env = JavaVm::Env();
    jobject local = env.GetStaticObjectField(Raw(), Field(env, field, signature.c_str()));
    JavaVm::ThrowIfPending(env);
    return AndroidJavaObject::Adopt(env, local);
}

void AndroidJavaClass::CallStaticVoid(const std::string& method, const std::string& signature,
                                      const std::vector<JniArgument>& arguments) const {
    JNIEnv& env = JavaVm::Env();
    jmethodID id = Method(env, method, signature);
    // Built after the lookup, so a wrong method name fails before the argument array is made, and
    // kept in scope until the call is over.
    JniArguments args(env, arguments);
    env.CallStaticVoidMethodA(Raw(), id, args.data());
    JavaVm::ThrowIfPending(env);
}

bool AndroidJavaClass::CallStaticBool(const std::string& method, const std::string& signature,
                                      const std::vector<JniArgument>& arguments) const {
    JNIEnv& env = JavaVm::Env();
    jmethodID id = Method(env, method, signature);
    JniArguments args(env, arguments);
    const jboolean result = env.CallStaticBooleanMethodA(Raw(), id, args.data());
    // When the method threw, result holds no meaningful value, so the check comes before it is
    // used.
    JavaVm::ThrowIfPending(env);
    return result == JNI_TRUE;
}

int AndroidJavaClass::CallStaticInt(const std::string& method, const std::string& signature,
                                    const std::vector<JniArgument>& arguments) const {
    JNIEnv& env = JavaVm::Env();
    jmethodID id = Method(env, method, signature);
    JniArguments args(env, arguments);
    const jint result = env.CallStaticIntMethodA(Raw(), id, args.data());
    JavaVm::ThrowIfPending(env);
    return static_cast<int>(result);
}

std::string AndroidJavaClass::CallStaticString(const std::string& method, const std::string& signature,
                                               const std::vector<JniArgument>& arguments) const {
    AndroidJavaObject result = CallStaticObject(method, signature, arguments);
    // The cast checks nothing, so the signature must name a method that returns java.lang.String.
    return JavaVm::ToString(JavaVm::Env(), static_cast<jstring>(result.Raw()));
}

AndroidJavaObject AndroidJavaClass::CallStaticObject(const std::string& method, const std::string& signature,
                                                     const std::vector<JniArgument>& arguments) const {
    JNIEnv& env = JavaVm::Env();
    jmethodID id = Method(env, method, signature);
    JniArguments args(env, arguments);
    jobject local = env.CallStaticObjectMethodA(Raw(), id, args.data());
    JavaVm::ThrowIfPending(env);
    return AndroidJavaObject::Adopt(env, local);
}

}  // namespace engine::android
