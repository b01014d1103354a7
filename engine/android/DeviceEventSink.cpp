/*
 * Passes device reports to subscribers through one process-wide event, created on first use, so it
 * is ready whichever of Subscribe and Raise runs first.
 */
#include "engine/android/DeviceEventSink.h"

namespace engine::android {
namespace {
Event<const std::string&, const DeviceEventSink::Fields&>& DeviceEvents() {
    static Event<const std::string&, const DeviceEventSink::Fields&> event;
    return event;
}
}  // namespace

Connection DeviceEventSink::Subscribe(Handler handler) {
    return DeviceEvents().Subscribe(std::move(handler));
}

void DeviceEventSink::Raise(const std::string& kind, const Fields& fields) {
    DeviceEvents().Invoke(kind, fields);
}

}  // namespace engine::android
