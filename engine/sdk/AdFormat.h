#pragma once
// The ad formats the stand-in networks serve, with the names their settings and events use.

#include <optional>
#include <string>
#include <string_view>

namespace engine::sdk {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen, Native };

// "banner", "interstitial", "rewarded", "app_open", "native".
const char* AdFormatName(AdFormat format);
std::optional<AdFormat> ParseAdFormat(std::string_view name);

}  // namespace engine::sdk
