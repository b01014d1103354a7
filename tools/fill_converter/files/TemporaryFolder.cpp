#include "tools/fill_converter/files/TemporaryFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <system_error>

#include "engine/core/Log.h"
#include "tools/fill_converter/files/FileOperations.h"

namespace fill_converter {

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    std::error_code error;
    const auto root = std::filesystem::temp_directory_path(error);
    if (error) FileOperations::ThrowError(error, "Не найдена системная временная папка");
    std::string pattern = (root / (prefix + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        FileOperations::ThrowError(std::error_code(errno, std::generic_category()),
                                   "Не удалось создать временную папку в " + root.string());
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    std::filesystem::remove_all(_path, error);
    if (error)
        engine::Log::Warning("Cannot remove the temporary folder " + _path.string() + ": " + error.message());
}

}  // namespace fill_converter
