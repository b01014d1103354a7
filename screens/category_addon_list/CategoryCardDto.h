#pragma once
// The data of one category card.

#include <string>

namespace screens {

struct CategoryCardDto {
    CategoryCardDto(int categoryID, int categoryNameLocalizationId, std::string previewImageKey)
        : CategoryID(categoryID),
          CategoryNameLocalizationId(categoryNameLocalizationId),
          PreviewImageKey(std::move(previewImageKey)) {}

    int CategoryID;
    int CategoryNameLocalizationId;
    // Empty for a category without an icon.
    std::string PreviewImageKey;
};

}  // namespace screens
