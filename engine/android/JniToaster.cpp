/*
 * Shows short toasts through Android's Toast class, with the activity captured at construction as
 * the context of each one.
 */
#include "engine/android/JniToaster.h"

#include "engine/android/JavaVm.h"

namespace engine::android {

JniToaster::JniToaster() : _currentActivity(JavaVm::CurrentActivity()), _toastClass("android.widget.Toast") {}

void JniToaster::ShowToast(const std::string& text) {
    // The duration comes from the Java class, so no copy of its value is kept here.
    const int length = _toastClass.GetStatic<int>("LENGTH_SHORT");
    AndroidJavaObject toast = _toastClass.CallStatic<AndroidJavaObject>(
        "makeText", "(Landroid/content/Context;Ljava/lang/CharSequence;I)Landroid/widget/Toast;",
        {_currentActivity, text, length});
    toast.Call<void>("show", "()V");
}

}  // namespace engine::android
