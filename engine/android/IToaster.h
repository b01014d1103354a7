#pragma once
// Short toasts of the device: a text shown for about two seconds near the bottom of the screen.

#include <string>

namespace engine::android {

class IToaster {
public:
    virtual ~IToaster() = default;
    // Several toasts in a row are shown one after the other. Main thread only.
    virtual void ShowToast(const std::string& text) = 0;
};

}  // namespace engine::android
