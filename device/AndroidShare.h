#pragma once
// One share through the device's share chooser: a plain-text send intent with a subject and a text.
// An object serves one share.

#include <memory>
#include <string>

#include "engine/android/IShareChooser.h"
#include "engine/android/ShareIntent.h"

namespace device {

class AndroidShare {
public:
    explicit AndroidShare(std::shared_ptr<engine::android::IShareChooser> chooser);

    // A send intent of type text/plain.
    static engine::android::ShareIntent GetBaseSharingIntent();
    AndroidShare& SetSubject(const std::string& subject);
    AndroidShare& SetText(const std::string& text);
    // Errors of the platform pass to the caller.
    void Share();

    const engine::android::ShareIntent& Intent() const { return _sharingIntent; }

private:
    std::shared_ptr<engine::android::IShareChooser> _activity;
    engine::android::ShareIntent _sharingIntent;
};

}  // namespace device
