/*
 * Builds one send intent and hands it to the chooser. The constructor starts from the base intent,
 * the chained setters append extras to it, and Share passes on what has gathered so far.
 */
#include "device/AndroidShare.h"

namespace device {

AndroidShare::AndroidShare(std::shared_ptr<engine::android::IShareChooser> chooser)
    : _activity(std::move(chooser)), _sharingIntent(GetBaseSharingIntent()) {}

engine::android::ShareIntent AndroidShare::GetBaseSharingIntent() {
    engine::android::ShareIntent intent;
    intent.action = engine::android::ShareIntent::ActionSend;
    intent.type = "text/plain";
    return intent;
}

AndroidShare& AndroidShare::SetSubject(const std::string& subject) {
    // Appended, not replaced: a second call leaves two entries under the subject key.
    _sharingIntent.extras.emplace_back(engine::android::ShareIntent::ExtraSubject, subject);
    return *this;
}

AndroidShare& AndroidShare::SetText(const std::string& text) {
    _sharingIntent.extras.emplace_back(engine::android::ShareIntent::ExtraText, text);
    return *this;
}

void AndroidShare::Share() {
    _activity->Share(_sharingIntent);
}

}  // namespace device
