#pragma once
// How the desktop ad-network stand-ins behave: per network and format the fill rate, the load
// latency, scripted load errors and display failures; whether consent is required; how long a
// full-screen ad stays before it may be closed. Read from a JSON file so that tests and automation
// can script no-fill, errors and slow loads (`--ads-settings FILE`); every key is optional.
//
// {
//   "seed": 1,
//   "consent": {"required": true, "latency": 0.3, "updateError": "", "formError": ""},
//   "presentation": {"closeDelay": 2, "rewardDuration": 5, "autoCloseAfter": 0},
//   "admob": {"initLatency": 0.3, "formats": {"interstitial": {"fillRate": 1, "latency": 0.5,
//             "errorCode": 2, "errorCount": 1, "errorMessage": "...", "showFails": false}, ...}},
//   "videoAds": {"initLatency": 0.3, "initError": "", "formats": {...}}
// }
// Format names: banner, interstitial, rewarded, app_open, native. A load fails with `errorCode` for
// the first `errorCount` requests of that format (-1: always), then fills with `fillRate`; a load that
// does not fill answers no fill (code 3).

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/sdk/AdFormat.h"

namespace engine::sdk {

class AdSdkSettings {
public:
    struct Format {
        double fillRate = 1.0;
        double latency = 0.5;  // real seconds from the request to the answer
        int errorCode = 0;
        int errorCount = 0;
        std::string errorMessage = "Scripted load error.";
        bool showFails = false;
    };

    struct Network {
        double initLatency = 0.3;
        std::string initError;  // non-empty: initialisation fails with this text
        std::array<Format, 5> formats{};

        Format& format(AdFormat f) { return formats[static_cast<std::size_t>(f)]; }
        const Format& format(AdFormat f) const { return formats[static_cast<std::size_t>(f)]; }
    };

    struct Consent {
        bool required = true;
        double latency = 0.3;
        std::string updateError;  // non-empty: the consent information update fails with it
        std::string formError;    // non-empty: loading the form fails with it
    };

    struct Presentation {
        double closeDelay = 2.0;      // real seconds before a full-screen ad may be closed
        double rewardDuration = 5.0;  // real seconds until a rewarded ad grants its reward
        double autoCloseAfter = 0.0;  // real seconds after which an ad closes itself; 0: never
    };

    unsigned seed = 1;
    Consent consent;
    Presentation presentation;
    Network admob;
    Network videoAds;

    // Throws ArgumentError naming the source and the offending key on malformed text or values.
    static AdSdkSettings Parse(std::string_view jsonText, const std::string& sourceName = "ads settings");
    // FileNotFound when the file is missing; otherwise as Parse.
    static AdSdkSettings Load(const std::filesystem::path& file);

    // The settings that the shared stand-in SDKs start with (defaults until the app sets others).
    static AdSdkSettings Active();
    static void SetActive(AdSdkSettings settings);
};

}  // namespace engine::sdk
