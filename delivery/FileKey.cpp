/*
 * Vets file keys before they are joined to a folder, and renders them for URLs and log lines.
 * Problem first rejects bad text, then walks the segments, and last compares the joined path with
 * the root; the first failure gives the reason.
 */
#include "delivery/FileKey.h"

#include <cctype>
#include <cstdio>

#include "engine/core/PrintableText.h"
#include "engine/web/FileUrl.h"

namespace delivery {

std::optional<std::string> FileKey::Problem(std::string_view key, const std::filesystem::path& root) {
    if (key.empty()) return "the key is empty";
    if (key.find('\0') != std::string_view::npos) return "the key holds a NUL";
    if (key.find('\\') != std::string_view::npos) return "the key holds a backslash";
    if (key.front() == '/') return "the key is an absolute path";
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = key.find('/', start);
        // For "v1/a.db" the segments are "v1" and "a.db". On the last one slash is npos and substr
        // clamps the length; a trailing "/" leaves an empty segment, which is refused.
        const std::string_view segment = key.substr(start, slash - start);
        if (segment.empty()) return "the key has an empty segment";
        if (segment == "." || segment == "..") return "the key has a \".\" or \"..\" segment";
        if (segment.size() >= 2 && segment[1] == ':' && std::isalpha(static_cast<unsigned char>(segment[0])))
            return "the key holds a drive letter";
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    const auto base = root.lexically_normal();
    const auto joined = (root / std::filesystem::path(std::string(key))).lexically_normal();
    // Works on path text alone, so the file need not exist. A result starting with ".." lies
    // outside the root.
    const auto relative = joined.lexically_relative(base);
    if (relative.empty() || *relative.begin() == "..") return "the key leaves the save folder";
    return std::nullopt;
}

std::string FileKey::ToUrlPath(std::string_view key) {
    return engine::FileUrl::EncodeRelative(key);
}

std::string FileKey::Printable(std::string_view key) {
    return engine::PrintableText::Of(key);
}

}  // namespace delivery
