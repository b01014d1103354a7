#pragma once
// One hook through which the ad stand-ins and the app's ads facade report what happens to ads, for
// the automation event log. Raised on the main thread only. Kinds and their fields:
//   stand-ins: "ad_init" {network}, "ad_load" {network, format, unit}, "ad_loaded" {network, format, unit},
//              "ad_load_failed" {network, format, unit, code, message}, "ad_show" {network, format},
//              "ad_show_failed" {network, format, message}, "ad_reward" {network, format},
//              "ad_closed" {network, format}, "banner" {network, visible},
//              "consent" {status: required | not_required | obtained | accepted | declined | error}
//   facade:    "ad_request" {format, network}, "ad_result" {format, network, result}; the native ad
//              controller's loads are "ad_request" {format: native, network} too
// network is "admob" or "videoads" ("none" in a facade request that found no loaded ad).

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Event.h"

namespace engine::sdk {

class AdsEventSink {
public:
    using Handler = std::function<void(const std::string& kind, const nlohmann::json& fields)>;

    [[nodiscard]] static Connection Subscribe(Handler handler);
    static void Raise(const std::string& kind, const nlohmann::json& fields);
};

}  // namespace engine::sdk
