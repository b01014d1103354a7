/*
 * Answers whether Wi-Fi or mobile data is connected by asking Android's connectivity service
 * through JNI. The service object and the two type constants are fetched on first use and kept for
 * later queries.
 */
#include "engine/android/JniConnectivity.h"

#include "engine/android/AndroidJavaClass.h"
#include "engine/android/JavaVm.h"

namespace engine::android {

void JniConnectivity::EnsureManager() {
    if (_connectivityManager) return;
    const AndroidJavaObject& activity = JavaVm::CurrentActivity();
    const std::string service =
        AndroidJavaClass("android.content.Context").GetStatic<std::string>("CONNECTIVITY_SERVICE");
    AndroidJavaObject manager = activity.Call<AndroidJavaObject>(
        "getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;", {service});
    const AndroidJavaClass managerClass("android.net.ConnectivityManager");
    _typeWifiConst = managerClass.GetStatic<int>("TYPE_WIFI");
    _typeMobileConst = managerClass.GetStatic<int>("TYPE_MOBILE");
    // Stored last because its presence marks the set-up as done: if a constant lookup throws, the
    // next query starts over.
    _connectivityManager = std::move(manager);
}

bool JniConnectivity::IsTypeConnected(int type) {
    EnsureManager();
    // A null service is kept as well, so later queries answer false without another lookup.
    if (_connectivityManager->IsNull()) return false;
    AndroidJavaObject info = _connectivityManager->Call<AndroidJavaObject>(
        "getNetworkInfo", "(I)Landroid/net/NetworkInfo;", {type});
    return !info.IsNull() && info.Call<bool>("isConnected", "()Z");
}

bool JniConnectivity::IsWifiConnected() {
    // Needed although IsTypeConnected repeats it: the constant is read as its argument, before
    // that call could fill it in.
    EnsureManager();
    return IsTypeConnected(_typeWifiConst);
}

bool JniConnectivity::IsMobileConnected() {
    EnsureManager();
    return IsTypeConnected(_typeMobileConst);
}

bool JniConnectivity::IsConnected() {
    return IsWifiConnected() || IsMobileConnected();
}

}  // namespace engine::android
