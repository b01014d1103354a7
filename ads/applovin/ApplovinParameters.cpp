/*
 * Builds the settings from JSON by handing SettingsJson each key together with the string it
 * fills; the strings start empty, and the source name goes along.
 */
#include "ads/applovin/ApplovinParameters.h"

#include "ads/SettingsJson.h"

namespace ads::applovin {

ApplovinParameters ApplovinParameters::FromJson(const nlohmann::json& json, const std::string& source) {
    const SettingsJson in(json, source);
    ApplovinParameters p;
    in.Text("SdkKey", p.SdkKey);
    in.Text("BannerAdUnitId", p.BannerAdUnitId);
    in.Text("InterstitialAdUnitId", p.InterstitialAdUnitId);
    in.Text("RewardedAdUnitId", p.RewardedAdUnitId);
    in.Text("AppOpenAdUnitId", p.AppOpenAdUnitId);
    return p;
}

}  // namespace ads::applovin
