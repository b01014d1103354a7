#pragma once
// One argument of a bridge call: an int, a bool, a text, a Java object or null. Texts become
// java.lang.String for the call and are released after it.

#include <jni.h>

#include <string>
#include <variant>
#include <vector>

namespace engine::android {

class AndroidJavaObject;

class JniArgument {
public:
    JniArgument(int value) : _value(value) {}
    JniArgument(bool value) : _value(value) {}
    JniArgument(const char* value) : _value(std::string(value)) {}
    JniArgument(std::string value) : _value(std::move(value)) {}
    JniArgument(const AndroidJavaObject& object) : _value(&object) {}
    JniArgument(std::nullptr_t) : _value(std::monostate{}) {}

    // The value as JNI passes it; local references made for it are appended to `locals`.
    jvalue ToJava(JNIEnv& env, std::vector<jobject>& locals) const;

private:
    std::variant<std::monostate, int, bool, std::string, const AndroidJavaObject*> _value;
};

}  // namespace engine::android
