/*
 * Makes Java method calls from C++, for static and object methods alike. Each Invoke
 * specialisation takes the calling thread's environment, or leaves that to another one, and tells
 * Raw which kind of result it wants; it then reads the matching field of the returned jvalue. The
 * text form goes through the object form, so the Java reference has an owner before its characters
 * are read. A Java exception from the lookup or the call becomes a C++ throw, so no result is read
 * after one.
 */
#include "engine/android/JniCall.h"

#include "engine/android/AndroidJavaObject.h"
#include "engine/android/JavaVm.h"
#include "engine/android/JniArguments.h"
#include "engine/android/JniText.h"

namespace engine::android {

// The result kind must agree with the return type in the signature, because JNI has a separate
// function for each kind and converts nothing: "()Z" goes with Boolean, "()I" with Int.
jvalue JniCall::Raw(JNIEnv& env, Target kind, jobject target, const std::string& method,
                    const std::string& signature, const std::vector<JniArgument>& arguments, Result result) {
    jmethodID id = nullptr;
    if (kind == Target::Static) {
        id = env.GetStaticMethodID(static_cast<jclass>(target), method.c_str(), signature.c_str());
    } else {
        jclass type = env.GetObjectClass(target);
        id = env.GetMethodID(type, method.c_str(), signature.c_str());
        env.DeleteLocalRef(type);
    }
    // A failed lookup leaves a Java exception pending and the id null, so it is raised here,
    // before the arguments are converted or the call is made.
    JavaVm::ThrowIfPending(env);
    // Lives until the method ends, so texts made for the call outlast it and are released even
    // when the check after the call throws.
    JniArguments args(env, arguments);
    const jvalue* a = args.data();
    auto* type = static_cast<jclass>(target);
    const bool isStatic = kind == Target::Static;
    jvalue value{};
    switch (result) {
        case Result::Void:
            isStatic ? env.CallStaticVoidMethodA(type, id, a) : env.CallVoidMethodA(target, id, a);
            break;
        case Result::Boolean:
            value.z =
                isStatic ? env.CallStaticBooleanMethodA(type, id, a) : env.CallBooleanMethodA(target, id, a);
            break;
        case Result::Int:
            value.i = isStatic ? env.CallStaticIntMethodA(type, id, a) : env.CallIntMethodA(target, id, a);
            break;
        case Result::Object:
            value.l =
                isStatic ? env.CallStaticObjectMethodA(type, id, a) : env.CallObjectMethodA(target, id, a);
            break;
    }
    JavaVm::ThrowIfPending(env);
    return value;
}

template <>
void JniCall::Invoke<void>(Target kind, jobject target, const std::string& method,
                           const std::string& signature, const std::vector<JniArgument>& arguments) {
    Raw(JavaVm::Env(), kind, target, method, signature, arguments, Result::Void);
}

template <>
bool JniCall::Invoke<bool>(Target kind, jobject target, const std::string& method,
                           const std::string& signature, const std::vector<JniArgument>& arguments) {
    return Raw(JavaVm::Env(), kind, target, method, signature, arguments, Result::Boolean).z == JNI_TRUE;
}

template <>
int JniCall::Invoke<int>(Target kind, jobject target, const std::string& method, const std::string& signature,
                         const std::vector<JniArgument>& arguments) {
    return static_cast<int>(Raw(JavaVm::Env(), kind, target, method, signature, arguments, Result::Int).i);
}

template <>
AndroidJavaObject JniCall::Invoke<AndroidJavaObject>(Target kind, jobject target, const std::string& method,
                                                     const std::string& signature,
                                                     const std::vector<JniArgument>& arguments) {
    JNIEnv& env = JavaVm::Env();
    return AndroidJavaObject::Adopt(env,
                                    Raw(env, kind, target, method, signature, arguments, Result::Object).l);
}

template <>
std::string JniCall::Invoke<std::string>(Target kind, jobject target, const std::string& method,
                                         const std::string& signature,
                                         const std::vector<JniArgument>& arguments) {
    // A null result reads as an empty text, so callers cannot tell the two apart.
    const AndroidJavaObject text = Invoke<AndroidJavaObject>(kind, target, method, signature, arguments);
    return JniText::Read(JavaVm::Env(), static_cast<jstring>(text.Raw()));
}

}  // namespace engine::android
