#pragma once
// An add-on's screenshots: the files of its "СКР" folder except .gif and .webp ones, in natural order,
// copied under their own names into the converted folder's "scr". Each must be a PNG or JPEG picture by
// its content.

#include <filesystem>
#include <vector>

namespace fill_converter::addons {

class ImagesConverter {
public:
    // The copies' paths, in order.
    static std::vector<std::filesystem::path> ConvertImages(
        const std::filesystem::path& pathToAddonFillFolder,
        const std::filesystem::path& pathToConvertedAddonFolder);
    static std::vector<std::filesystem::path> GetImages(const std::filesystem::path& pathToAddonFillFolder);
    // Whether the file starts like a PNG or a JPEG picture; throws when it cannot be read.
    static bool IsPicture(const std::filesystem::path& file);
    // Drops animations (".gif", ".webp"; the test is case-sensitive).
    static std::vector<std::filesystem::path> RemoveInvalidImages(
        const std::vector<std::filesystem::path>& screens);
};

}  // namespace fill_converter::addons
