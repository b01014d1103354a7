#pragma once
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "ads/admob/AdmobParameters.h"
#include "ads/applovin/ApplovinParameters.h"
#include "ads/videoads/VideoAdsParameters.h"

namespace ads {

// The ads facade's settings asset, read-only at run time. The nested assets are written in place or
// named as files beside this one ("AdmobSettings": "AdmobParameters.json").
struct GeneralAdSettings {
    bool IsTestAds = false;
    float AdCoolDown = 5.f;  // seconds after a watched ad before the next full-screen show
    applovin::ApplovinParameters ApplovinSettings;
    admob::AdmobParameters AdmobSettings;
    videoads::VideoAdsParameters VideoAdsSettings;

    // FileNotFound for a missing file (the asset or one it names), ArgumentError for bad values.
    static GeneralAdSettings Load(const std::filesystem::path& file);
    static GeneralAdSettings FromJson(const nlohmann::json& json, const std::string& source,
                                      const std::filesystem::path& folder = {});
};

}  // namespace ads
