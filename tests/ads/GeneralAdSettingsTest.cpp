/*
 * Checks how ad settings are read from JSON, first from the shipped asset and then from small
 * files written to a temporary folder. Nested settings may stand inline or be named as another
 * file, absent fields keep their defaults, and bad input ends the load with an exception whose
 * message says what was wrong.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ads/GeneralAdSettings.h"
#include "engine/core/Errors.h"
#include "support/FileFaults.h"

using ads::GeneralAdSettings;

TEST(GeneralAdSettings, TheShippedAssetAndTheAssetsItNamesLoad) {
    const auto s = GeneralAdSettings::Load(APP_SOURCE_DIR "/content/ads/GeneralAdSettings.json");
    EXPECT_TRUE(s.IsTestAds);
    EXPECT_FLOAT_EQ(s.AdCoolDown, 60.f);
    EXPECT_FALSE(s.AdmobSettings.Keys.InterstitialAdId.empty());
    EXPECT_EQ(s.AdmobSettings.NativePoolSize, 1);
    EXPECT_FALSE(s.VideoAdsSettings.GameId.empty());
}

TEST(GeneralAdSettings, InlineAssetsDefaultsAndClearErrors) {
    testsupport::TempFolder folder;
    // The stream is a temporary, closed and flushed at the end of the statement, so the file is
    // complete before Load() reads it.
    std::ofstream(folder / "general.json")
        << R"({"AdmobSettings": {"Keys": {"BannerAdId": "b"}, "NativePoolSize": 2},
                                                 "VideoAdsSettings": "video.json"})";
    // general.json gives only the bare name, so this file is found in the folder of the file that
    // names it.
    std::ofstream(folder / "video.json") << R"({"GameId": "42"})";
    const auto s = GeneralAdSettings::Load(folder / "general.json");
    EXPECT_FALSE(s.IsTestAds);
    EXPECT_FLOAT_EQ(s.AdCoolDown, 5.f);  // the default
    EXPECT_EQ(s.AdmobSettings.Keys.BannerAdId, "b");
    EXPECT_TRUE(s.AdmobSettings.Keys.RewardedAdId.empty());
    EXPECT_EQ(s.AdmobSettings.NativePoolSize, 2);
    EXPECT_EQ(s.VideoAdsSettings.GameId, "42");

    EXPECT_THROW(GeneralAdSettings::Load(folder / "missing.json"), engine::FileNotFound);
    const struct {
        const char* text;
        const char* fragment;
    } cases[] = {
        {R"({"AdCoolDown": "five"})", "\"AdCoolDown\" must be a number"},
        {R"({"AdCoolDown": -1})", "\"AdCoolDown\" must not be negative"},
        {R"({"IsTestAds": 1})", "\"IsTestAds\" must be true or false"},
        {R"({"AdmobSettings": {"Keys": {"BannerAdId": 5}}})", "\"BannerAdId\" must be a string"},
        {R"({"AdmobSettings": {"NativePoolSize": -2}})", "\"NativePoolSize\" must not be negative"},
        {R"({"VideoAdsSettings": "absent.json"})", "absent.json"},
        {R"({"VideoAdsSettings": 3})", "must be an object or the name of a settings file"},
        {R"(not json)", "not valid JSON"},
    };
    for (const auto& c : cases) {
        // Opening the stream truncates the file, so each case replaces the one before.
        std::ofstream(folder / "bad.json") << c.text;
        try {
            // A load that returns is recorded as a failure without leaving the loop, so the
            // remaining cases still run.
            GeneralAdSettings::Load(folder / "bad.json");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const engine::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}
