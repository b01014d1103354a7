#pragma once
// The device's share chooser: offers an intent to the apps that take it.

#include "engine/android/ShareIntent.h"

namespace engine::android {

class IShareChooser {
public:
    virtual ~IShareChooser() = default;
    // Main thread only; errors of the platform pass to the caller.
    virtual void Share(const ShareIntent& intent) = 0;
};

}  // namespace engine::android
