#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace ads::admob {

// A set of ad unit identifiers of the first network.
struct AdmobKeys {
    std::string BannerAdId;
    std::string InterstitialAdId;
    std::string RewardedAdId;
    std::string NativeAdId;
    std::string AppOpenAdId;

    // The network's published test units.
    static const AdmobKeys TestKeys;

    // Missing keys stay empty (that format then never loads); ArgumentError on a non-string value.
    static AdmobKeys FromJson(const nlohmann::json& json, const std::string& source);
};

}  // namespace ads::admob
