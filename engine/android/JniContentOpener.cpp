/*
 * Passes a file path to the static OpenContent method of a Java class named at construction,
 * building the class wrapper and taking the current activity as context on each call.
 */
#include "engine/android/JniContentOpener.h"

#include <optional>

#include "engine/android/AndroidJavaClass.h"
#include "engine/android/JavaVm.h"

namespace engine::android {

JniContentOpener::JniContentOpener(std::string className) : _className(std::move(className)) {}

void JniContentOpener::OpenContent(const std::string& filePath) {
    const AndroidJavaClass opener(_className);
    opener.CallStatic<void>("OpenContent", "(Landroid/content/Context;Ljava/lang/String;)V",
                            {JavaVm::CurrentActivity(), filePath});
}

}  // namespace engine::android
