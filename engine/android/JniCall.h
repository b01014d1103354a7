#pragma once
// The one path of every bridge method call, static or on an object: the method is looked up, the
// arguments converted, the call made by the result's kind, and a Java exception raised as AndroidError.

#include <jni.h>

#include <string>
#include <vector>

#include "engine/android/JniArgument.h"

namespace engine::android {

class AndroidJavaObject;

class JniCall {
public:
    enum class Target { Static, Instance };

    // `target` is the class (Static) or the object (Instance). R is void, bool, int, std::string or
    // AndroidJavaObject.
    template <class R>
    static R Invoke(Target kind, jobject target, const std::string& method, const std::string& signature,
                    const std::vector<JniArgument>& arguments);

private:
    enum class Result { Void, Boolean, Int, Object };
    // The raw result; an object result is a local reference the caller takes over.
    static jvalue Raw(JNIEnv& env, Target kind, jobject target, const std::string& method,
                      const std::string& signature, const std::vector<JniArgument>& arguments, Result result);
};

// Defined in JniCall.cpp, one per result kind.
template <>
void JniCall::Invoke<void>(Target, jobject, const std::string&, const std::string&,
                           const std::vector<JniArgument>&);
template <>
bool JniCall::Invoke<bool>(Target, jobject, const std::string&, const std::string&,
                           const std::vector<JniArgument>&);
template <>
int JniCall::Invoke<int>(Target, jobject, const std::string&, const std::string&,
                         const std::vector<JniArgument>&);
template <>
std::string JniCall::Invoke<std::string>(Target, jobject, const std::string&, const std::string&,
                                         const std::vector<JniArgument>&);
template <>
AndroidJavaObject JniCall::Invoke<AndroidJavaObject>(Target, jobject, const std::string&, const std::string&,
                                                     const std::vector<JniArgument>&);

}  // namespace engine::android
