#pragma once
// A handle of a Java class found by name ("android.widget.Toast"), with its static fields and static
// calls. Signatures are JNI's. A missing class, field or method, and any Java exception a call throws,
// become AndroidError with the Java exception's class and text.

#include <jni.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/android/AndroidJavaObject.h"
#include "engine/android/JniArgument.h"
#include "engine/android/JniCall.h"

namespace engine::android {

class AndroidJavaClass {
public:
    explicit AndroidJavaClass(const std::string& className);

    const std::string& Name() const { return _name; }
    jclass Raw() const { return static_cast<jclass>(_class.Raw()); }

    // R is bool, int or std::string (fields of type boolean, int, java.lang.String).
    template <class R>
    R GetStatic(const std::string& field) const {
        if constexpr (std::is_same_v<R, bool>)
            return GetStaticBool(field);
        else if constexpr (std::is_same_v<R, int>)
            return GetStaticInt(field);
        else {
            static_assert(std::is_same_v<R, std::string>, "unsupported field type");
            return GetStaticString(field);
        }
    }
    // A static field of an object type, with its JNI signature ("Landroid/app/Activity;").
    AndroidJavaObject GetStaticObject(const std::string& field, const std::string& signature) const;

    // R is void, bool, int, std::string or AndroidJavaObject.
    template <class R>
    R CallStatic(const std::string& method, const std::string& signature,
                 std::vector<JniArgument> arguments = {}) const {
        return JniCall::Invoke<R>(JniCall::Target::Static, Raw(), method, signature, arguments);
    }

private:
    jfieldID Field(JNIEnv& env, const std::string& field, const char* signature) const;
    bool GetStaticBool(const std::string& field) const;
    int GetStaticInt(const std::string& field) const;
    std::string GetStaticString(const std::string& field) const;

    std::string _name;
    AndroidJavaObject _class;
};

}  // namespace engine::android
