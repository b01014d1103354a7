#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Errors.h"
#include "engine/sdk/AdSdkSettings.h"
#include "support/FileFaults.h"

using engine::sdk::AdFormat;
using engine::sdk::AdSdkSettings;

TEST(AdSdkSettings, ReadsEverySectionAndKeepsDefaultsForWhatIsMissing) {
    // The text fills only part of each section on purpose, so the checks can tell a value that was
    // read from a default that was kept.
    const auto s = AdSdkSettings::Parse(R"({
        "seed": 7,
        "consent": {"required": false, "updateError": "offline"},
        "presentation": {"closeDelay": 0.5, "autoCloseAfter": 3},
        "admob": {"initLatency": 1, "formats": {
            "interstitial": {"fillRate": 0, "latency": 4},
            "native": {"errorCode": 2, "errorCount": -1, "errorMessage": "Network down"}}},
        "videoAds": {"initError": "bad game id", "formats": {"rewarded": {"showFails": true}}}
    })");
    EXPECT_EQ(s.seed, 7u);
    EXPECT_FALSE(s.consent.required);
    EXPECT_EQ(s.consent.updateError, "offline");
    EXPECT_TRUE(s.consent.formError.empty());
    EXPECT_DOUBLE_EQ(s.presentation.closeDelay, 0.5);
    // Compared with a default-constructed Presentation instead of a number, so the test still
    // holds when the default duration changes.
    EXPECT_DOUBLE_EQ(s.presentation.rewardDuration, AdSdkSettings::Presentation{}.rewardDuration);
    EXPECT_DOUBLE_EQ(s.presentation.autoCloseAfter, 3.0);
    EXPECT_DOUBLE_EQ(s.admob.initLatency, 1.0);
    // An explicit 0 must survive as 0 and not be taken for a missing key; the banner format, which
    // the text does not mention, keeps 1.0.
    EXPECT_DOUBLE_EQ(s.admob.format(AdFormat::Interstitial).fillRate, 0.0);
    EXPECT_DOUBLE_EQ(s.admob.format(AdFormat::Interstitial).latency, 4.0);
    EXPECT_EQ(s.admob.format(AdFormat::Native).errorCode, 2);
    EXPECT_EQ(s.admob.format(AdFormat::Native).errorCount, -1);
    EXPECT_EQ(s.admob.format(AdFormat::Native).errorMessage, "Network down");
    EXPECT_DOUBLE_EQ(s.admob.format(AdFormat::Banner).fillRate, 1.0);
    EXPECT_EQ(s.videoAds.initError, "bad game id");
    EXPECT_TRUE(s.videoAds.format(AdFormat::Rewarded).showFails);
    // Setting showFails for rewarded must not leak into another format of the same network.
    EXPECT_FALSE(s.videoAds.format(AdFormat::Interstitial).showFails);

    const auto defaults = AdSdkSettings::Parse("{}");
    EXPECT_TRUE(defaults.consent.required);
    EXPECT_DOUBLE_EQ(defaults.admob.format(AdFormat::Rewarded).fillRate, 1.0);
}

TEST(AdSdkSettings, MalformedSettingsNameTheSourceAndTheKey) {
    // Each row pairs a bad text with a part of its expected message. The rows also mark the
    // limits: fillRate 1.5 is a number but outside 0 to 1, errorCode 2.5 is a number but not
    // whole, and seed does not accept -1 although errorCount does.
    const struct {
        const char* text;
        const char* fragment;
    } cases[] = {
        {"{", "not valid JSON"},
        {"[]", "must be a JSON object"},
        {R"({"consent": true})", "\"consent\" must be an object"},
        {R"({"consent": {"required": 1}})", "\"consent.required\" must be true or false"},
        {R"({"admob": {"formats": {"popup": {}}}})", "\"admob.formats.popup\" is not a known ad format"},
        {R"({"admob": {"formats": {"banner": {"fillRate": 1.5}}}})",
         "\"admob.formats.banner.fillRate\" must lie between 0 and 1"},
        {R"({"videoAds": {"formats": {"rewarded": {"latency": "slow"}}}})",
         "\"videoAds.formats.rewarded.latency\" must be a number"},
        {R"({"admob": {"formats": {"native": {"errorCode": 2.5}}}})",
         "\"admob.formats.native.errorCode\" must be a whole number"},
        {R"({"seed": -1})", "\"seed\" must be a whole number"},
    };
    for (const auto& c : cases) {
        try {
            AdSdkSettings::Parse(c.text, "scripted.json");
            // ADD_FAILURE is not fatal, so the remaining rows still run after one text is wrongly
            // accepted. An exception of another type is not caught here and fails the test.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const engine::ArgumentError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("scripted.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.fragment), std::string::npos) << message;
        }
    }
}

TEST(AdSdkSettings, LoadsTheShippedDefaultsAndReportsAMissingFile) {
    // APP_SOURCE_DIR has to be a string literal, since it is joined to the path at compile time.
    const auto shipped = AdSdkSettings::Load(APP_SOURCE_DIR "/content/ads/AdSdkStandIns.json");
    EXPECT_TRUE(shipped.consent.required);
    for (auto format :
         {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen, AdFormat::Native})
        EXPECT_DOUBLE_EQ(shipped.admob.format(format).fillRate, 1.0);

    testsupport::TempFolder folder;
    EXPECT_THROW(AdSdkSettings::Load(folder / "missing.json"), engine::FileNotFound);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(folder / "slow.json") << R"({"admob": {"formats": {"interstitial": {"latency": 9}}}})";
    EXPECT_DOUBLE_EQ(AdSdkSettings::Load(folder / "slow.json").admob.format(AdFormat::Interstitial).latency,
                     9.0);
}
