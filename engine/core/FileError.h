#pragma once
// Turns the operating system's error numbers from file operations into the engine's error kinds, so
// that callers classify failures by kind: permission → UnauthorizedAccess, no space → DiskFull,
// a malformed or unusable path → ArgumentError, a missing file → FileNotFound, the rest → IOError.

#include <exception>
#include <filesystem>
#include <string>

namespace engine {

class FileError {
public:
    // The error for errno-style `errorNumber`; the message names the action and the path.
    static std::exception_ptr Make(int errorNumber, const std::string& action,
                                   const std::filesystem::path& path);
    [[noreturn]] static void Throw(int errorNumber, const std::string& action,
                                   const std::filesystem::path& path);
    // The same for an error of std::filesystem.
    [[noreturn]] static void Throw(const std::filesystem::filesystem_error& error);
};

}  // namespace engine
