#include "engine/android/DeviceEventSink.h"

namespace engine::android {
namespace {
Event<const std::string&, const DeviceEventSink::Fields&>& DeviceEvents() {
    static Event<const std::string&, const DeviceEventSink::Fields&> event;
    return event;
}
}  // namespace

SubscriptionId DeviceEventSink::Subscribe(Handler handler) {
    return DeviceEvents().Subscribe(std::move(handler));
}

void DeviceEventSink::Unsubscribe(SubscriptionId id) {
    DeviceEvents().Unsubscribe(id);
}

void DeviceEventSink::Raise(const std::string& kind, const Fields& fields) {
    DeviceEvents().Invoke(kind, fields);
}

}  // namespace engine::android
