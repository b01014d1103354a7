/*
 * Queues the text on the overlay first and then raises the event, which therefore marks the
 * request, not the toast's appearance.
 */
#include "engine/android/DesktopToaster.h"

#include "engine/android/DeviceEventSink.h"

namespace engine::android {

DesktopToaster::DesktopToaster(std::shared_ptr<DeviceOverlayHost> host) : _host(std::move(host)) {}

void DesktopToaster::ShowToast(const std::string& text) {
    _host->EnqueueToast(text);
    DeviceEventSink::Raise("toast", {{"text", text}});
}

}  // namespace engine::android
