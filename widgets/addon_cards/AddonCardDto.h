#pragma once
// The data of one add-on card. Records are compared by identity: every read makes a new one.

#include <string>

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
};

}  // namespace widgets
