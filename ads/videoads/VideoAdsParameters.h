#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ads::videoads {

// The second network's settings asset.
struct VideoAdsParameters {
    std::string GameId;  // the network's identifier of the app

    static VideoAdsParameters FromJson(const nlohmann::json& json, const std::string& source);
};

}  // namespace ads::videoads
