/*
 * Supplies the ad unit ids for each format, either the fixed test set or the ones read from
 * settings.
 */
#include "ads/admob/AdmobKeys.h"

#include <nlohmann/json.hpp>

#include "ads/SettingsJson.h"

namespace ads::admob {

// Filled by position, so this order must match the members' order in AdmobKeys; a swap would
// compile and mix up the formats.
const AdmobKeys AdmobKeys::TestKeys{
    "ca-app-pub-3940256099942544/6300978111", "ca-app-pub-3940256099942544/1033173712",
    "ca-app-pub-3940256099942544/5224354917", "ca-app-pub-3940256099942544/2247696110",
    "ca-app-pub-3940256099942544/9257395921",
};

AdmobKeys AdmobKeys::FromJson(const nlohmann::json& json, const std::string& source) {
    const SettingsJson in(json, source);
    // An id missing from the JSON keeps its default.
    AdmobKeys keys;
    in.Text("BannerAdId", keys.BannerAdId);
    in.Text("InterstitialAdId", keys.InterstitialAdId);
    in.Text("RewardedAdId", keys.RewardedAdId);
    in.Text("NativeAdId", keys.NativeAdId);
    in.Text("AppOpenAdId", keys.AppOpenAdId);
    return keys;
}

}  // namespace ads::admob
