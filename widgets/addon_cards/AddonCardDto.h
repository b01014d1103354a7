#pragma once
// The data of one add-on card. Records are compared by identity: every read makes a new one.

#include <string>

#include "catalogue/addon_details/AddonType.h"

namespace widgets {

struct AddonCardDto {
    AddonCardDto(int addonId, int addonNameLocalizationID, std::string previewImageKey, bool isFavoriteAddon,
                 bool isInstalled = false)
        : AddonId(addonId),
          AddonNameLocalizationId(addonNameLocalizationID),
          PreviewImageKey(std::move(previewImageKey)),
          IsFavoriteAddon(isFavoriteAddon),
          IsInstalled(isInstalled) {}

    int AddonId;
    int AddonNameLocalizationId;
    // Empty when the add-on has no preview.
    std::string PreviewImageKey;
    // Whether the add-on was a favourite when the data was read.
    bool IsFavoriteAddon;
    // Whether the add-on had been handed to the game when the data was read.
    bool IsInstalled;
    // The add-on's type, for the chip (set by the card's own read).
    catalogue::AddonType Type = catalogue::AddonType::Addon;
};

}  // namespace widgets
