#pragma once
// Small value types of the first ad network's stand-in API.

#include <map>
#include <string>

namespace engine::sdk {

// A load or display error: a message and a numeric code (AdmobError::NoFill means no ad to serve).
struct AdmobError {
    static constexpr int InternalError = 0;
    static constexpr int InvalidRequest = 1;
    static constexpr int NetworkError = 2;
    static constexpr int NoFill = 3;

    int code = InternalError;
    std::string message;
};

// A new, empty ad request (the stand-in reads nothing from it).
struct AdmobAdRequest {};

enum class AdmobAdSize { Banner };  // the standard 320×50 banner
enum class AdmobAdPosition { Top, Bottom };

// The app-state notifier's states; the foreground is 1.
enum class AdmobAppState { Background = 0, Foreground = 1 };

struct AdmobInitializationStatus {
    std::map<std::string, bool> adapters;  // adapter name → ready
};

struct AdmobReward {
    std::string type = "coins";
    double amount = 1.0;
};

}  // namespace engine::sdk
