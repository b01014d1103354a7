/*
 * Finds a Java class by name through JNI, keeps it as a global reference and reads its static
 * fields. A read asks Field for the field's identifier with the matching type signature, then
 * fetches the value with it. Each lookup checks for a pending Java exception before going on,
 * because JNI allows hardly any call while one is pending.
 */
#include "engine/android/AndroidJavaClass.h"

#include <algorithm>

#include "engine/android/AndroidError.h"
#include "engine/android/JavaVm.h"
#include "engine/android/JniText.h"

namespace engine::android {

AndroidJavaClass::AndroidJavaClass(const std::string& className) : _name(className) {
    std::string path = className;
    // FindClass wants slashes: android.widget.Toast is looked up as android/widget/Toast.
    std::replace(path.begin(), path.end(), '.', '/');
    JNIEnv& env = JavaVm::Env();
    jclass local = env.FindClass(path.c_str());
    JavaVm::ThrowIfPending(env);
    _class = AndroidJavaObject::Adopt(env, local);
}

jfieldID AndroidJavaClass::Field(JNIEnv& env, const std::string& field, const char* signature) const {
    jfieldID id = env.GetStaticFieldID(Raw(), field.c_str(), signature);
    JavaVm::ThrowIfPending(env);
    return id;
}

bool AndroidJavaClass::GetStaticBool(const std::string& field) const {
    JNIEnv& env = JavaVm::Env();
    // Field throws when the lookup fails, so the read never runs with a null identifier.
    return env.GetStaticBooleanField(Raw(), Field(env, field, "Z")) == JNI_TRUE;
}

int AndroidJavaClass::GetStaticInt(const std::string& field) const {
    JNIEnv& env = JavaVm::Env();
    return static_cast<int>(env.GetStaticIntField(Raw(), Field(env, field, "I")));
}

std::string AndroidJavaClass::GetStaticString(const std::string& field) const {
    AndroidJavaObject value = GetStaticObject(field, "Ljava/lang/String;");
    return JniText::Read(JavaVm::Env(), static_cast<jstring>(value.Raw()));
}

AndroidJavaObject AndroidJavaClass::GetStaticObject(const std::string& field,
                                                    const std::string& signature) const {
    JNIEnv& env = JavaVm::Env();
    jobject local = env.GetStaticObjectField(Raw(), Field(env, field, signature.c_str()));
    JavaVm::ThrowIfPending(env);
    return AndroidJavaObject::Adopt(env, local);
}

}  // namespace engine::android
