#pragma once
// An add-on's preview icon: the first file of its folder named "icon" with any extension, copied under
// the same name into the converted folder.

#include <filesystem>

namespace fill_converter::addons {

class PreviewImageConverter {
public:
    // The copy's path; throws engine::FileNotFound when the folder has no icon.
    static std::filesystem::path ConvertPreviewImage(const std::filesystem::path& pathToAddonFillFolder,
                                                     const std::filesystem::path& pathToConvertedAddonFolder);
    static std::filesystem::path GetPreviewImagePath(const std::filesystem::path& pathToAddonFillFolder);
};

}  // namespace fill_converter::addons
