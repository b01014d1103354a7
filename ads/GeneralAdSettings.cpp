/*
 * Builds the full ad settings from one JSON asset and its three nested assets.
 */
#include "ads/GeneralAdSettings.h"

#include "ads/SettingsJson.h"

namespace ads {

GeneralAdSettings GeneralAdSettings::Load(const std::filesystem::path& file) {
    // The file's name goes into error messages, and its folder is where nested files are looked
    // up.
    return FromJson(SettingsJson::ReadFile(file), file.string(), file.parent_path());
}

GeneralAdSettings GeneralAdSettings::FromJson(const nlohmann::json& json, const std::string& source,
                                              const std::filesystem::path& folder) {
    const SettingsJson in(json, source);
    GeneralAdSettings s;
    in.Flag("IsTestAds", s.IsTestAds);
    in.Number("AdCoolDown", s.AdCoolDown);
    // Checked after reading, so it covers the final value; 0 is allowed and means no cooldown.
    if (s.AdCoolDown < 0.f) in.Fail("AdCoolDown", "must not be negative");
    std::string nested;
    // Asset writes the nested asset's name into `nested`, so each FromJson must use it before the
    // next Asset call overwrites it.
    auto applovin = in.Asset("ApplovinSettings", folder, nested);
    s.ApplovinSettings = applovin::ApplovinParameters::FromJson(applovin, nested);
    auto admob = in.Asset("AdmobSettings", folder, nested);
    s.AdmobSettings = admob::AdmobParameters::FromJson(admob, nested);
    auto videoAds = in.Asset("VideoAdsSettings", folder, nested);
    s.VideoAdsSettings = videoads::VideoAdsParameters::FromJson(videoAds, nested);
    return s;
}

}  // namespace ads
