#pragma once
// The share chooser through JNI: an android.content.Intent with the action, type and extras, wrapped
// by Intent.createChooser and started on the current activity.

#include "engine/android/IShareChooser.h"

namespace engine::android {

class JniShareChooser final : public IShareChooser {
public:
    void Share(const ShareIntent& intent) override;
};

}  // namespace engine::android
