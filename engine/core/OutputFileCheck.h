#pragma once
// Whether a file the user named for the run's evidence (a screenshot, an event log) may be written:
// its folder must exist (nothing is created on the user's behalf), and what stands at the path, if
// anything, must be a regular file. A device, a pipe or a folder there is refused, never replaced.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class OutputFileCheck {
public:
    OutputFileCheck() = delete;

    // None when the path may be written; else why not, as a sentence naming the path.
    static std::optional<std::string> Problem(const std::filesystem::path& path, const std::string& what);
};

}  // namespace engine
