/*
 * Keeps one process-wide event, created on first use; Subscribe adds handlers to it and Raise
 * invokes it with the kind and fields.
 */
#include "engine/sdk/AdsEventSink.h"

#include <nlohmann/json.hpp>

namespace engine::sdk {
namespace {
Event<const std::string&, const nlohmann::json&>& Sink() {
    static Event<const std::string&, const nlohmann::json&> sink;
    return sink;
}
}  // namespace

Connection AdsEventSink::Subscribe(Handler handler) {
    return Sink().Subscribe(std::move(handler));
}
void AdsEventSink::Raise(const std::string& kind, const nlohmann::json& fields) {
    Sink().Invoke(kind, fields);
}

}  // namespace engine::sdk
