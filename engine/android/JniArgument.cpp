/*
 * Turns one stored argument into the jvalue field that JNI's array-style calls read, picked by the
 * type the variant holds; null goes over as an empty object reference.
 */
#include "engine/android/JniArgument.h"

#include "engine/android/AndroidJavaObject.h"
#include "engine/android/JniText.h"

namespace engine::android {

jvalue JniArgument::ToJava(JNIEnv& env, std::vector<jobject>& locals) const {
    jvalue value{};
    if (const int* i = std::get_if<int>(&_value)) {
        value.i = static_cast<jint>(*i);
    } else if (const bool* b = std::get_if<bool>(&_value)) {
        value.z = *b ? JNI_TRUE : JNI_FALSE;
    } else if (const std::string* s = std::get_if<std::string>(&_value)) {
        jstring text = JniText::NewString(env, *s);
        locals.push_back(text);
        value.l = text;
    } else if (const auto* object = std::get_if<const AndroidJavaObject*>(&_value)) {
        // Only the address was stored, so the AndroidJavaObject must outlive this argument.
        value.l = (*object)->Raw();
    } else {
        value.l = nullptr;
    }
    return value;
}

}  // namespace engine::android
