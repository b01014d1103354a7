#pragma once
// Addresses of local files as the request facility takes them: "file://" plus the percent-encoded
// absolute path (desktop), or "jar:file://<archive>!/assets/<path>" for files inside the app's archive
// (read through PackagedFile: the APK's assets on Android, the package folder elsewhere).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FileUrl {
public:
    // The URL of an absolute path; every segment is percent-encoded.
    static std::string FromPath(const std::filesystem::path& absolutePath);
    // A relative path ("v1/objectsList.db") with each segment percent-encoded, segments joined by "/".
    static std::string EncodeRelative(std::string_view relativePath);
    // Encodes every byte except the unreserved characters A-Z a-z 0-9 - . _ ~.
    static std::string EncodeSegment(std::string_view segment);
    // Decodes %XX escapes; a '%' not followed by two hex digits is kept as it is.
    static std::string Decode(std::string_view text);

    // The URL of the packaged content folder, ending in "/".
    static std::string PackageUrl();

    struct Target {
        enum class Kind { File, ArchiveAsset } kind;
        std::string path;  // decoded: an absolute file path, or the asset's path inside the archive
    };
    // What a URL points at; none when it is not a local-file URL.
    static std::optional<Target> Parse(std::string_view url);
};

}  // namespace engine
