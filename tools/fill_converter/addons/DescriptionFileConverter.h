#pragma once
// An add-on's name and description from its "ОПИСАНИЕ.txt": per language section, the first line is the
// name and the rest, cleaned again, the description.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/LocalizedString.h"

namespace fill_converter::addons {

class DescriptionFileConverter {
public:
    explicit DescriptionFileConverter(std::filesystem::path pathToAddonFolder);

    catalogue::LocalizedString GetAddonName();
    catalogue::LocalizedString GetDescription();

    static std::string GetAddonNameFromText(std::string_view text);
    static std::string GetDescriptionFromText(std::string_view text);

private:
    // Read once on first use.
    const catalogue::LocaleTextMap& DescriptionFileContentSplittedByLanguage();

    std::filesystem::path _pathToAddonFolder;
    std::optional<catalogue::LocaleTextMap> _descriptionFileContentSplittedByLanguage;
};

}  // namespace fill_converter::addons
