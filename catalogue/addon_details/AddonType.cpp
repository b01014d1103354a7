/*
 * Translates add-on types to their stored names and back through one shared list, so the two
 * directions agree.
 */
#include "catalogue/addon_details/AddonType.h"

#include <array>
#include <utility>

namespace catalogue {
namespace {

// A type missing from this list would be written as "addon" and so read back as Addon.
constexpr std::array<std::pair<AddonType, std::string_view>, 4> kAddonTypeNames = {{
    {AddonType::Addon, "addon"},
    {AddonType::World, "world"},
    {AddonType::TexturePack, "texture_pack"},
    {AddonType::SkinPack, "skin_pack"},
}};

}  // namespace

std::string_view AddonTypes::Name(AddonType type) {
    for (const auto& [value, name] : kAddonTypeNames)
        if (value == type) return name;
    return "addon";
}

std::optional<AddonType> AddonTypes::FromName(std::string_view name) {
    for (const auto& [value, text] : kAddonTypeNames)
        if (text == name) return value;
    // Matching is exact: "World" gives none.
    return std::nullopt;
}

}  // namespace catalogue
