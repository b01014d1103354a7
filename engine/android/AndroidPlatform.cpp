/*
 * Connects the bridge to the running Android app and asks it for the package name and display
 * facts. Bind comes first: it stores the virtual machine and the activity in JavaVm, and the other
 * methods fetch that activity again for each query. The display queries pass it to static methods
 * of one Java helper class, while the package name comes from the activity itself.
 */
#include "engine/android/AndroidPlatform.h"

#include <memory>

#include "engine/android/AndroidJavaClass.h"
#include "engine/android/AndroidServices.h"
#include "engine/android/JavaVm.h"
#include "engine/core/Errors.h"

namespace engine::android {

void AndroidPlatform::Bind(JavaVM* vm, jobject activity) {
    if (!vm || !activity) throw ArgumentError("Android start-up needs the virtual machine and the activity.");
    // The order matters: the machine is set before Env is asked for, and the JNI services go in
    // last, once the activity is stored.
    JavaVm::Use(vm);
    JNIEnv& env = JavaVm::Env();
    // A new local reference, so the caller keeps its own.
    auto held = std::make_shared<AndroidJavaObject>(AndroidJavaObject::Adopt(env, env.NewLocalRef(activity)));
    JavaVm::SetCurrentActivity(std::move(held));
    AndroidServices::UseJni();
}

std::string AndroidPlatform::PackageName() {
    return JavaVm::CurrentActivity().Call<std::string>("getPackageName", "()Ljava/lang/String;");
}

SafeAreaInsets AndroidPlatform::SafeArea() {
    const AndroidJavaObject insets =
        AndroidJavaClass(DisplayInfoClass)
            .CallStatic<AndroidJavaObject>("safeAreaInsets", "(Landroid/app/Activity;)[I",
                                           {JavaVm::CurrentActivity()});
    JNIEnv& env = JavaVm::Env();
    // Borrowed from insets, which has to stay alive until the numbers are copied out.
    auto array = static_cast<jintArray>(insets.Raw());
    // Exactly four elements are required, so the copy below stays within both the Java array and
    // ltrb.
    if (!array || env.GetArrayLength(array) != 4) throw Error("The display's insets came back malformed.");
    jint ltrb[4] = {};
    env.GetIntArrayRegion(array, 0, 4, ltrb);
    JavaVm::ThrowIfPending(env);
    SafeAreaInsets out;
    out.left = static_cast<float>(ltrb[0]);
    out.top = static_cast<float>(ltrb[1]);
    out.right = static_cast<float>(ltrb[2]);
    out.bottom = static_cast<float>(ltrb[3]);
    return out;
}

float AndroidPlatform::Dpi() {
    return static_cast<float>(
        AndroidJavaClass(DisplayInfoClass)
            .CallStatic<int>("dpi", "(Landroid/app/Activity;)I", {JavaVm::CurrentActivity()}));
}

// The bridge's calls return no float, so the scale crosses as a whole percentage: 130 becomes 1.3.
float AndroidPlatform::FontScale() {
    return static_cast<float>(AndroidJavaClass(DisplayInfoClass)
                                  .CallStatic<int>("fontScalePercent", "(Landroid/app/Activity;)I",
                                                   {JavaVm::CurrentActivity()})) /
           100.f;
}

std::string AndroidPlatform::Orientations() {
    return AndroidJavaClass(DisplayInfoClass)
        .CallStatic<std::string>("orientations", "(Landroid/app/Activity;)Ljava/lang/String;",
                                 {JavaVm::CurrentActivity()});
}

}  // namespace engine::android
