/*
 * Ties a uniquely named folder to an object's lifetime: the constructor creates and registers it,
 * the destructor deletes it with its contents. Registration also lets an interruption remove it
 * when no destructor runs.
 */
#include "tools/fill_converter/files/TemporaryFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <system_error>

#include "engine/core/Log.h"
#include "tools/fill_converter/files/FileOperations.h"
#include "tools/fill_converter/files/InterruptCleanup.h"

namespace fill_converter {

namespace {

std::filesystem::path SystemTemporaryFolder() {
    std::error_code error;
    auto root = std::filesystem::temp_directory_path(error);
    if (error) FileOperations::ThrowError(error, "Не найдена системная временная папка");
    return root;
}

}  // namespace

TemporaryFolder::TemporaryFolder(const std::string& prefix)
    : TemporaryFolder(prefix, SystemTemporaryFolder()) {}

TemporaryFolder::TemporaryFolder(const std::string& prefix, const std::filesystem::path& parent) {
    std::string pattern = (parent / (prefix + "XXXXXX")).string();
    // Held from creation to registration, so the signal thread cannot run its clean-up between
    // them.
    auto guard = InterruptCleanup::Guard();
    if (!::mkdtemp(pattern.data()))
        FileOperations::ThrowError(std::error_code(errno, std::generic_category()),
                                   "Не удалось создать временную папку в " + parent.string());
    // mkdtemp has replaced the six X's in the buffer, so the real name is known only now.
    _path = pattern;
    InterruptCleanup::Register(_path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    // Deleted while still registered, so an interruption during a long removal can finish the
    // work. The error is kept for a warning, since a destructor must not throw.
    std::filesystem::remove_all(_path, error);
    {
        auto guard = InterruptCleanup::Guard();
        InterruptCleanup::Unregister(_path);
    }
    if (error)
        engine::Log::Warning("Cannot remove the temporary folder " + _path.string() + ": " + error.message());
}

}  // namespace fill_converter
