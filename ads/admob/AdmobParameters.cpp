/*
 * Builds the network's settings from JSON, rejecting a negative pool size.
 */
#include "ads/admob/AdmobParameters.h"

#include "ads/SettingsJson.h"

namespace ads::admob {

AdmobParameters AdmobParameters::FromJson(const nlohmann::json& json, const std::string& source) {
    const SettingsJson in(json, source);
    AdmobParameters p;
    // Without a Keys object the identifiers stay empty strings.
    if (const auto* keys = in.Object("Keys")) p.Keys = AdmobKeys::FromJson(*keys, source + " Keys");
    in.Integer("NativePoolSize", p.NativePoolSize);
    // Checked after the read: 0 passes, -1 fails.
    if (p.NativePoolSize < 0) in.Fail("NativePoolSize", "must not be negative");
    in.Integer("NativeDisablerLayer", p.NativeDisablerLayer);
    return p;
}

}  // namespace ads::admob
