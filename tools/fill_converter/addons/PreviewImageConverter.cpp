/*
 * Finds an add-on's icon by its name without extension and copies it to the converted folder,
 * failing when there is none.
 */
#include "tools/fill_converter/addons/PreviewImageConverter.h"

#include "catalogue/FillFileNames.h"
#include "engine/core/Errors.h"
#include "tools/fill_converter/files/FileOperations.h"

namespace fill_converter::addons {

std::filesystem::path PreviewImageConverter::GetPreviewImagePath(
    const std::filesystem::path& pathToAddonFillFolder) {
    auto icon = FileOperations::FindFileByStem(pathToAddonFillFolder,
                                               catalogue::FillFileNames::PreviewAddonImageName);
    if (!icon) throw engine::FileNotFound("В папке " + pathToAddonFillFolder.string() + " нет файла icon");
    return *icon;
}

std::filesystem::path PreviewImageConverter::ConvertPreviewImage(
    const std::filesystem::path& pathToAddonFillFolder,
    const std::filesystem::path& pathToConvertedAddonFolder) {
    const auto icon = GetPreviewImagePath(pathToAddonFillFolder);
    // The file name is taken from the icon found, so its extension carries over: "icon.png" stays
    // "icon.png". The converted folder is not created here.
    const auto copy = pathToConvertedAddonFolder / icon.filename();
    FileOperations::CopyNew(icon, copy);
    return copy;
}

}  // namespace fill_converter::addons
