#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ads::applovin {

// A third network's settings, carried by the general ad settings and read by nothing.
struct ApplovinParameters {
    std::string SdkKey;
    std::string BannerAdUnitId;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string AppOpenAdUnitId;

    static ApplovinParameters FromJson(const nlohmann::json& json, const std::string& source);
};

}  // namespace ads::applovin
