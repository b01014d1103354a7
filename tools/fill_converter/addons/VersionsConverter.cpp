/*
 * Reads an add-on's versions text whole, without parsing it.
 */
#include "tools/fill_converter/addons/VersionsConverter.h"

#include "catalogue/FillFileNames.h"
#include "tools/fill_converter/text/TextFileReader.h"

namespace fill_converter::addons {

std::optional<std::string> VersionsConverter::GetVersions(
    const std::filesystem::path& pathToAddonFillFolder) {
    const auto file = pathToAddonFillFolder / catalogue::FillFileNames::SourceVersionsFileName;
    std::error_code error;
    // No value means the file was not found; a file that exists gives a value even if its text is
    // empty.
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    return TextFileReader::ReadAllText(file);
}

}  // namespace fill_converter::addons
