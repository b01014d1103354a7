/*
 * Takes the activity and helper class once, at construction, so each toast is a single static call
 * passing activity and text.
 */
#include "engine/android/JniToaster.h"

#include "engine/android/JavaVm.h"

namespace engine::android {

JniToaster::JniToaster(const std::string& className)
    : _currentActivity(JavaVm::CurrentActivity()), _toasts(className) {}

void JniToaster::ShowToast(const std::string& text) {
    _toasts.CallStatic<void>("show", "(Landroid/app/Activity;Ljava/lang/String;)V", {_currentActivity, text});
}

}  // namespace engine::android
