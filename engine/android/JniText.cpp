/*
 * Converts texts to and from UTF-16 units and hands them over with an explicit length, so neither
 * side depends on a terminating zero.
 */
#include "engine/android/JniText.h"

#include "engine/android/JavaVm.h"
#include "engine/core/Utf8.h"

namespace engine::android {
jstring JniText::NewString(JNIEnv& env, std::string_view utf8) {
    const std::u16string units = Utf8::ToUtf16(utf8);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    jstring text =
        env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    JavaVm::ThrowIfPending(env);
    return text;
}

std::string JniText::Read(JNIEnv& env, jstring text) {
    if (!text) return {};
    // Counts UTF-16 units, not characters: an emoji beyond the basic plane takes two.
    const jsize length = env.GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    env.GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    JavaVm::ThrowIfPending(env);
    return Utf8::FromUtf16(units);
}

}  // namespace engine::android
