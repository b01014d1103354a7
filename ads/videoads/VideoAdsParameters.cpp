/*
 * Fills the game id from JSON through SettingsJson, which also receives the name of the source.
 */
#include "ads/videoads/VideoAdsParameters.h"

#include "ads/SettingsJson.h"

namespace ads::videoads {

VideoAdsParameters VideoAdsParameters::FromJson(const nlohmann::json& json, const std::string& source) {
    const SettingsJson in(json, source);
    VideoAdsParameters p;
    in.Text("GameId", p.GameId);
    return p;
}

}  // namespace ads::videoads
