#pragma once
// Toasts through android.widget.Toast: makeText(activity, text, LENGTH_SHORT).show().

#include "engine/android/AndroidJavaClass.h"
#include "engine/android/IToaster.h"

namespace engine::android {

class JniToaster final : public IToaster {
public:
    // Takes the current activity and the toast class; their failure raises out of here.
    JniToaster();
    void ShowToast(const std::string& text) override;

private:
    AndroidJavaObject _currentActivity;
    AndroidJavaClass _toastClass;
};

}  // namespace engine::android
