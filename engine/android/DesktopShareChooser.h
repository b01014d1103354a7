#pragma once
// The desktop stand-in of the share chooser: a share sheet over the app with the shared text, the
// text put on the clipboard, reported as "share". The subject, when there is one, heads the text.

#include <memory>
#include <string>

#include "engine/android/DeviceOverlayHost.h"
#include "engine/android/IShareChooser.h"

namespace engine::android {

class DesktopShareChooser final : public IShareChooser {
public:
    explicit DesktopShareChooser(std::shared_ptr<DeviceOverlayHost> host = DeviceOverlayHost::Shared());
    void Share(const ShareIntent& intent) override;

    // What the last share put on the clipboard (also when the desktop has no clipboard to take it).
    static std::string LastClipboardText();

private:
    std::shared_ptr<DeviceOverlayHost> _host;
};

}  // namespace engine::android
