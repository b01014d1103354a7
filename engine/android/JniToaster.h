#pragma once
// Toasts through the app's Java helper, which shows Toast.makeText(activity, text, LENGTH_SHORT) on
// the UI thread: SDL's thread has no Looper, and a toast shown there throws.

#include "engine/android/AndroidJavaClass.h"
#include "engine/android/IToaster.h"

namespace engine::android {

class JniToaster final : public IToaster {
public:
    static constexpr const char* DefaultClassName = "catalogue.plugins.Toasts";

    // Takes the current activity and the helper class; their failure raises out of here.
    explicit JniToaster(const std::string& className = DefaultClassName);
    void ShowToast(const std::string& text) override;

private:
    AndroidJavaObject _currentActivity;
    AndroidJavaClass _toasts;
};

}  // namespace engine::android
