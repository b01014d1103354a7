/*
 * Builds a send intent from the given action, type and extras, wraps it in the system chooser and
 * starts that on the current activity.
 */
#include "engine/android/JniShareChooser.h"

#include "engine/android/AndroidJavaClass.h"
#include "engine/android/JavaVm.h"

namespace engine::android {

void JniShareChooser::Share(const ShareIntent& intent) {
    AndroidJavaObject sharing("android.content.Intent", "(Ljava/lang/String;)V", {intent.action});
    if (!intent.type.empty())
        sharing.Call<AndroidJavaObject>("setType", "(Ljava/lang/String;)Landroid/content/Intent;",
                                        {intent.type});
    // Android's putExtra replaces the value of a repeated key, so the last pair wins, as in
    // ShareIntent::Extra. It returns the same intent, so the result is dropped.
    for (const auto& [key, value] : intent.extras)
        sharing.Call<AndroidJavaObject>(
            "putExtra", "(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;", {key, value});
    const AndroidJavaClass intentClass("android.content.Intent");
    // The null title leaves the heading to the system.
    AndroidJavaObject chooser = intentClass.CallStatic<AndroidJavaObject>(
        "createChooser", "(Landroid/content/Intent;Ljava/lang/CharSequence;)Landroid/content/Intent;",
        {sharing, nullptr});
    JavaVm::CurrentActivity().Call<void>("startActivity", "(Landroid/content/Intent;)V", {chooser});
}

}  // namespace engine::android
