/*
 * Converts ad formats to text names and back through one shared table, so both directions agree.
 */
#include "engine/sdk/AdFormat.h"

#include <array>
#include <utility>

namespace engine::sdk {
namespace {
// A format without a row here would be named "unknown" and could not be parsed.
constexpr std::array<std::pair<AdFormat, const char*>, 5> kNames{{
    {AdFormat::Banner, "banner"},
    {AdFormat::Interstitial, "interstitial"},
    {AdFormat::Rewarded, "rewarded"},
    {AdFormat::AppOpen, "app_open"},
    {AdFormat::Native, "native"},
}};
}  // namespace

const char* AdFormatName(AdFormat format) {
    for (const auto& [value, name] : kNames)
        if (value == format) return name;
    return "unknown";
}

std::optional<AdFormat> ParseAdFormat(std::string_view name) {
    // The match is exact: "Banner" gives no value.
    for (const auto& [value, text] : kNames)
        if (name == text) return value;
    return std::nullopt;
}

}  // namespace engine::sdk
