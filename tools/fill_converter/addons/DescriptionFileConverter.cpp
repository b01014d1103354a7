/*
 * Splits each language section of an add-on's description file into a name and a description. Both
 * getters go through one cached map of locale to text, so they can be called in either order and
 * the file is parsed once.
 */
#include "tools/fill_converter/addons/DescriptionFileConverter.h"

#include "catalogue/FillFileNames.h"
#include "tools/fill_converter/StringExtension.h"
#include "tools/fill_converter/StringToLocalizedStringConverter.h"

namespace fill_converter::addons {

DescriptionFileConverter::DescriptionFileConverter(std::filesystem::path pathToAddonFolder)
    : _pathToAddonFolder(std::move(pathToAddonFolder)) {}

const catalogue::LocaleTextMap& DescriptionFileConverter::DescriptionFileContentSplittedByLanguage() {
    if (!_descriptionFileContentSplittedByLanguage)
        _descriptionFileContentSplittedByLanguage = StringToLocalizedStringConverter::ReadLanguageFile(
            _pathToAddonFolder / catalogue::FillFileNames::SourceDescriptionFileName);
    // The reference points into the member, so it is valid only while this object lives.
    return *_descriptionFileContentSplittedByLanguage;
}

catalogue::LocalizedString DescriptionFileConverter::GetAddonName() {
    catalogue::LocalizedString name;
    for (const auto& [locale, text] : DescriptionFileContentSplittedByLanguage())
        name.AddLocalization(locale, GetAddonNameFromText(text));
    return name;
}

catalogue::LocalizedString DescriptionFileConverter::GetDescription() {
    catalogue::LocalizedString description;
    for (const auto& [locale, text] : DescriptionFileContentSplittedByLanguage())
        description.AddLocalization(locale, GetDescriptionFromText(text));
    return description;
}

std::string DescriptionFileConverter::GetAddonNameFromText(std::string_view text) {
    // Without a line end, find gives npos and substr takes the whole text as the name.
    return std::string(text.substr(0, text.find('\n')));
}

std::string DescriptionFileConverter::GetDescriptionFromText(std::string_view text) {
    const std::size_t lineEnd = text.find('\n');
    // A one-line section has no description. Without this test npos + 1 would wrap to 0 and the
    // name would come back as the description.
    if (lineEnd == std::string_view::npos) return {};
    return StringExtension::RemoveWhiteSpaces(text.substr(lineEnd + 1));
}

}  // namespace fill_converter::addons
