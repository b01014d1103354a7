#pragma once
// The one check every loader applies to a file key before it becomes a path below the save folder
// and a URL into the package: keys come from the catalogue database, so a key must not be able to
// reach outside either folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace delivery {

class FileKey {
public:
    // Why the key is refused, or none when it is safe: empty, absolute, a backslash, a NUL, an empty,
    // "." or ".." segment, a segment starting with a drive letter ("C:"), or a path leaving the root.
    static std::optional<std::string> Problem(std::string_view key, const std::filesystem::path& root);
    // The key's segments percent-encoded, joined by "/" (for the source URL).
    static std::string ToUrlPath(std::string_view key);
    // The key printable in a log line (control bytes escaped).
    static std::string Printable(std::string_view key);
};

}  // namespace delivery
