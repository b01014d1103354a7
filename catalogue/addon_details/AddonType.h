#pragma once
// What kind of content an add-on's file is, as the catalogue stores it (AddonDetails.Type).

#include <optional>
#include <string>
#include <string_view>

namespace catalogue {

enum class AddonType { Addon, World, TexturePack, SkinPack };

class AddonTypes {
public:
    // "addon", "world", "texture_pack", "skin_pack".
    static std::string_view Name(AddonType type);
    static std::optional<AddonType> FromName(std::string_view name);
};

}  // namespace catalogue
