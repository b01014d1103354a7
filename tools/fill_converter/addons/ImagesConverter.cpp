/*
 * Picks an add-on's screenshots, checks them and copies them into the converted folder.
 * ConvertImages drives the work: GetImages lists the source folder, drops animations through
 * RemoveInvalidImages, tests what is left with IsPicture and sorts it, and the copying starts only
 * after that. The order of the result is thus the order of the screenshots, and one bad file stops
 * the add-on before any screenshot is copied.
 */
#include "tools/fill_converter/addons/ImagesConverter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "catalogue/FillFileNames.h"
#include "engine/core/Errors.h"
#include "tools/fill_converter/ElementsSorterByNaturalName.h"
#include "tools/fill_converter/files/FileOperations.h"

namespace fill_converter::addons {
namespace fs = std::filesystem;

bool ImagesConverter::IsPicture(const fs::path& file) {
    static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static constexpr unsigned char kJpeg[] = {0xFF, 0xD8, 0xFF};
    unsigned char head[sizeof kPng] = {};
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        FileOperations::ThrowError(std::error_code(errno, std::generic_category()),
                                   "Не удалось прочитать " + file.string());
    // One read may return fewer bytes than asked, so the loop goes on until 8 bytes are in or
    // nothing more comes; a read interrupted by a signal is retried.
    ssize_t got = 0;
    while (got < static_cast<ssize_t>(sizeof head)) {
        const ssize_t n = ::read(descriptor, head + got, sizeof head - static_cast<std::size_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += n;
    }
    ::close(descriptor);
    // The length tests come first because a short file leaves zeros in the rest of the buffer: a
    // 5-byte file can match JPEG's 3 bytes, never PNG's 8.
    return (got >= static_cast<ssize_t>(sizeof kPng) && std::memcmp(head, kPng, sizeof kPng) == 0) ||
           (got >= static_cast<ssize_t>(sizeof kJpeg) && std::memcmp(head, kJpeg, sizeof kJpeg) == 0);
}

std::vector<fs::path> ImagesConverter::RemoveInvalidImages(const std::vector<fs::path>& screens) {
    std::vector<fs::path> kept;
    for (const auto& screen : screens) {
        const std::string name = screen.filename().string();
        if (!name.ends_with(".gif") && !name.ends_with(".webp")) kept.push_back(screen);
    }
    return kept;
}

std::vector<fs::path> ImagesConverter::GetImages(const fs::path& pathToAddonFillFolder) {
    const fs::path screens = pathToAddonFillFolder / catalogue::FillFileNames::SourceScreenDirectoryName;
    // With an error code, a missing folder or a failed lookup gives false, so both end in the
    // error below.
    std::error_code error;
    if (!fs::is_directory(screens, error))
        throw engine::FileNotFound("Папки " + screens.string() + " не существует");
    const auto files = FileOperations::ListFiles(screens);
    if (files.empty()) throw engine::FileNotFound("В папке " + screens.string() + " нет скринов");
    // Animations go before the content test, so a .gif is skipped in silence, while a GIF named
    // a.GIF stays in the list and fails IsPicture.
    const auto kept = RemoveInvalidImages(files);
    if (kept.empty())
        throw engine::FileNotFound("В папке " + screens.string() +
                                   " нет скринов, кроме анимаций .gif и .webp");
    std::vector<std::string> paths;
    for (const auto& file : kept) {
        // A name proves nothing: what the app cannot decode shows as a broken screenshot.
        if (!IsPicture(file))
            throw engine::ArgumentError("Файл " + file.string() +
                                        " не картинка: скрины должны быть в формате PNG или JPEG");
        paths.push_back(file.string());
    }
    // Numbers count by value here: 2.png comes before 10.png, which the listing by name puts
    // first.
    std::vector<fs::path> sorted;
    for (auto& path : ElementsSorterByNaturalName::SortByNaturalNumber(paths))
        sorted.emplace_back(std::move(path));
    return sorted;
}

std::vector<fs::path> ImagesConverter::ConvertImages(const fs::path& pathToAddonFillFolder,
                                                     const fs::path& pathToConvertedAddonFolder) {
    const auto images = GetImages(pathToAddonFillFolder);
    const fs::path target = pathToConvertedAddonFolder / catalogue::FillFileNames::ResultScreenDirectoryName;
    FileOperations::CreateFolder(target);
    std::vector<fs::path> copies;
    for (const auto& image : images) {
        copies.push_back(target / image.filename());
        FileOperations::CopyNew(image, copies.back());
    }
    return copies;
}

}  // namespace fill_converter::addons
