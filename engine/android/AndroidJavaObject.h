#pragma once
// A Java object held by the bridge (a global reference, shared by copies), with instance calls.
// Signatures are JNI's: Call<int>("getType", "()I"), Call<void>("setType", "(Ljava/lang/String;)V", "x").
// A Java exception thrown by the call becomes AndroidError.

#include <jni.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/android/JniArgument.h"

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
        if constexpr (std::is_void_v<R>)
            CallVoid(method, signature, arguments);
        else if constexpr (std::is_same_v<R, bool>)
            return CallBool(method, signature, arguments);
        else if constexpr (std::is_same_v<R, int>)
            return CallInt(method, signature, arguments);
        else if constexpr (std::is_same_v<R, std::string>)
            return CallString(method, signature, arguments);
        else {
            static_assert(std::is_same_v<R, AndroidJavaObject>, "unsupported result type");
            return CallObject(method, signature, arguments);
        }
    }

private:
    struct GlobalRef {
        jobject object = nullptr;
        ~GlobalRef();
    };
    jmethodID Method(JNIEnv& env, const std::string& method, const std::string& signature) const;
    void CallVoid(const std::string& method, const std::string& signature,
                  const std::vector<JniArgument>& args) const;
    bool CallBool(const std::string& method, const std::string& signature,
                  const std::vector<JniArgument>& args) const;
    int CallInt(const std::string& method, const std::string& signature,
                const std::vector<JniArgument>& args) const;
    std::string CallString(const std::string& method, const std::string& signature,
                           const std::vector<JniArgument>& args) const;
    AndroidJavaObject CallObject(const std::string& method, const std::string& signature,
                                 const std::vector<JniArgument>& args) const;

    std::shared_ptr<GlobalRef> _ref;
};

}  // namespace engine::android
