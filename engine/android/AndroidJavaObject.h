#pragma once
// A Java object held by the bridge (a global reference, shared by copies), with instance calls.
// Signatures are JNI's: Call<int>("getType", "()I"), Call<void>("setType", "(Ljava/lang/String;)V", "x").
// A Java exception thrown by the call becomes AndroidError.

#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/android/JniArgument.h"
#include "engine/android/JniCall.h"

namespace engine::android {

class AndroidJavaObject {
public:
    // A null object.
    AndroidJavaObject() = default;
    // A new object of the class ("android.content.Intent") made by the constructor of that signature.
    AndroidJavaObject(const std::string& className, const std::string& constructorSignature,
                      std::vector<JniArgument> arguments = {});

    // Takes over a local reference (deleted here); null stays null.
    static AndroidJavaObject Adopt(JNIEnv& env, jobject local);

    jobject Raw() const { return _ref ? _ref->object : nullptr; }
    bool IsNull() const { return Raw() == nullptr; }
    // The object's runtime class name, with dots.
    std::string ClassName() const;

    // R is void, bool, int, std::string or AndroidJavaObject.
    template <class R>
    R Call(const std::string& method, const std::string& signature,
           std::vector<JniArgument> arguments = {}) const {
        if (IsNull()) ThrowNullCall(method);
        return JniCall::Invoke<R>(JniCall::Target::Instance, Raw(), method, signature, arguments);
    }

private:
    struct GlobalRef {
        jobject object = nullptr;
        ~GlobalRef();
    };
    [[noreturn]] static void ThrowNullCall(const std::string& method);

    std::shared_ptr<GlobalRef> _ref;
};

}  // namespace engine::android
