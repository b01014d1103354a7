#pragma once
// An add-on's supported versions: the whole text of "ВЕРСИИ.txt", line ends as they are.

#include <filesystem>
#include <optional>
#include <string>

namespace fill_converter::addons {

class VersionsConverter {
public:
    static std::optional<std::string> GetVersions(const std::filesystem::path& pathToAddonFillFolder);
};

}  // namespace fill_converter::addons
