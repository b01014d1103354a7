/*
 * Classifies each package by its module types, then reduces a folder's packages to the one type
 * they share.
 */
#include "tools/fill_converter/packages/AddonTypeDetector.h"

#include <algorithm>
#include <optional>

namespace fill_converter::packages {

catalogue::AddonType AddonTypeDetector::TypeOf(const PackageChecker::Result& package) {
    const auto& types = package.moduleTypes;
    if (package.holdsWorld && types.empty()) return catalogue::AddonType::World;
    // A single such module decides: "resources" with "skin_pack" is a skin pack.
    if (std::find(types.begin(), types.end(), "skin_pack") != types.end()) return catalogue::AddonType::SkinPack;
    // all_of is true for an empty list, so without the first test a package with no modules would
    // become a texture pack.
    if (!types.empty() && std::all_of(types.begin(), types.end(), [](const auto& t) { return t == "resources"; }))
        return catalogue::AddonType::TexturePack;
    return catalogue::AddonType::Addon;
}

catalogue::AddonType AddonTypeDetector::TypeOf(const FillPackageChecks::FolderResults& packages) {
    std::optional<catalogue::AddonType> common;
    for (const auto& [name, result] : packages) {
        const catalogue::AddonType type = TypeOf(result);
        if (common && *common != type) return catalogue::AddonType::Addon;
        common = type;
    }
    // Empty only when the folder had no packages.
    return common.value_or(catalogue::AddonType::Addon);
}

}  // namespace fill_converter::packages
