#pragma once
// What the add-on page shows of one add-on.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/addon_details/AddonType.h"

namespace screens {

class AddonScreenDto {
public:
    AddonScreenDto() = default;
    AddonScreenDto(int addonId, int addonNameLocalizationId, int addonDescriptionLocalizationKey,
                   std::optional<std::string> versions, std::vector<std::string> descriptionImageKeys)
        : AddonId(addonId),
          AddonNameLocalizationId(addonNameLocalizationId),
          AddonDescriptionLocalizationId(addonDescriptionLocalizationKey),
          Versions(std::move(versions)),
          DescriptionImageKeys(std::move(descriptionImageKeys)) {}

    int AddonId = 0;
    // Whether it was a favourite when the data was read.
    bool IsFavorite = false;
    // Whether it had been handed to the game when the data was read.
    bool IsInstalled = false;
    catalogue::AddonType Type = catalogue::AddonType::Addon;
    // The packed file's size in bytes; none when the catalogue does not say.
    std::optional<std::int64_t> FileSize;
    int AddonNameLocalizationId = 0;
    int AddonDescriptionLocalizationId = 0;
    // The supported game versions as stored, separated by spaces; none when the column is NULL.
    std::optional<std::string> Versions;
    // File keys of the screenshots, in row order.
    std::vector<std::string> DescriptionImageKeys;
};

}  // namespace screens
