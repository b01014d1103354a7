/*
 * Maps an errno value to one of the engine's error types, as an exception_ptr from Make or thrown
 * by Throw. Both Throw overloads end in Make, so the choice of type and the message format live in
 * its single switch.
 */
#include "engine/core/FileError.h"

#include <cerrno>
#include <cstring>

#include "engine/core/Errors.h"

namespace engine {

std::exception_ptr FileError::Make(int errorNumber, const std::string& action,
                                   const std::filesystem::path& path) {
    // For ENOENT, the action "Cannot open" and the path "a.txt", the final message is "Not found.
    // Cannot open 'a.txt': " followed by the system's text for the number.
    const std::string detail = action + " '" + path.string() + "': " + std::strerror(errorNumber);
    switch (errorNumber) {
        case EACCES:
        case EPERM:
        case EROFS:
            return std::make_exception_ptr(UnauthorizedAccess("Access denied. " + detail));
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return std::make_exception_ptr(DiskFull(detail));
        case ENOENT:
            return std::make_exception_ptr(FileNotFound("Not found. " + detail));
        case ENOTDIR:
        case EISDIR:
        case ENAMETOOLONG:
        case ELOOP:
        case EINVAL:
        case EEXIST:
            return std::make_exception_ptr(ArgumentError("Bad path. " + detail));
        default:
            return std::make_exception_ptr(IOError(detail));
    }
}

void FileError::Throw(int errorNumber, const std::string& action, const std::filesystem::path& path) {
    std::rethrow_exception(Make(errorNumber, action, path));
}

void FileError::Throw(const std::filesystem::filesystem_error& error) {
    // Only the first path is named, even when the failed operation involved two.
    Throw(error.code().value(), "File operation failed on", error.path1());
}

}  // namespace engine
