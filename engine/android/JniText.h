#pragma once
// Texts between C++ (UTF-8) and Java (UTF-16). JNI's own "UTF" calls use modified UTF-8, which
// encodes characters beyond the basic plane (emoji) as two 3-byte surrogates and rejects the 4-byte
// form, so every text crosses the bridge as UTF-16.

#include <jni.h>

#include <string>
#include <string_view>

namespace engine::android {

class JniText {
public:
    // A new local java.lang.String (malformed UTF-8 arrives as U+FFFD); AndroidError when Java refuses it.
    static jstring NewString(JNIEnv& env, std::string_view utf8);
    // The text of a Java string (an unpaired surrogate becomes U+FFFD); empty for null.
    static std::string Read(JNIEnv& env, jstring text);
};

}  // namespace engine::android
