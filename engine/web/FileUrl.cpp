/*
 * Turns local paths into URLs and URLs back into paths. FromPath encodes a path segment by
 * segment, and Parse undoes this with Decode while sorting the target into an ordinary file or an
 * archive asset. Parse looks for the scheme and the archive marker before decoding, so an encoded
 * "!" cannot be mistaken for the marker. No state is kept between calls.
 */
#include "engine/web/FileUrl.h"

#include "engine/core/AppPaths.h"

namespace engine {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kArchiveScheme = "jar:file://";
constexpr std::string_view kAssetsMarker = "!/assets/";

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string FileUrl::EncodeSegment(std::string_view segment) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(segment.size());
    for (const char ch : segment) {
        // Without the cast a byte above 0x7F could be negative, and the shift below would index
        // outside kHex. UTF-8 is encoded byte by byte: C3 A9 becomes "%C3%A9".
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string FileUrl::EncodeRelative(std::string_view relativePath) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = relativePath.find('/', start);
        // For the last segment slash is npos, and substr trims the oversized count to what is
        // left. Empty segments survive, so "a//b" and "a/" keep their slashes.
        out += EncodeSegment(relativePath.substr(start, slash - start));
        if (slash == std::string_view::npos) break;
        out += '/';
        start = slash + 1;
    }
    return out;
}

std::string FileUrl::FromPath(const std::filesystem::path& absolutePath) {
    const std::string generic = absolutePath.generic_string();
    // "/a/b" → "file:///a/b": the leading slash stays, the rest is encoded segment by segment.
    if (!generic.empty() && generic.front() == '/')
        return std::string(kFileScheme) + "/" + EncodeRelative(std::string_view(generic).substr(1));
    return std::string(kFileScheme) + EncodeRelative(generic);
}

std::string FileUrl::Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a trailing "%4" is copied as it is. "%2F" gives
        // 2 * 16 + 15 = 47, which is '/'.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string FileUrl::PackageUrl() {
#if defined(__ANDROID__)
    return std::string(kArchiveScheme) + "/base.apk" + std::string(kAssetsMarker);
#else
    std::string url = FromPath(AppPaths::PackageFolder());
    if (url.back() != '/') url += '/';
    return url;
#endif
}

std::optional<FileUrl::Target> FileUrl::Parse(std::string_view url) {
    if (url.starts_with(kArchiveScheme)) {
        const std::string_view rest = url.substr(kArchiveScheme.size());
        const std::size_t marker = rest.find(kAssetsMarker);
        if (marker != std::string_view::npos) {
            const std::string asset = Decode(rest.substr(marker + kAssetsMarker.size()));
            // A URL that stops at the marker names no asset.
            if (asset.empty()) return std::nullopt;
            return Target{Target::Kind::ArchiveAsset, asset};
        }
        // "jar:file://" + a plain path addresses an ordinary file (stored copies are read that way).
        url = rest;
    } else if (url.starts_with(kFileScheme)) {
        url = url.substr(kFileScheme.size());
    } else {
        return std::nullopt;
    }
    // An authority other than empty or "localhost" names another machine.
    if (url.starts_with("localhost/")) url = url.substr(9);
    if (!url.starts_with('/')) return std::nullopt;
    const std::string path = Decode(url);
    // "%00" decodes to a null byte, which would cut the path short once it is passed on as a C
    // string.
    if (path.find('\0') != std::string::npos) return std::nullopt;
    return Target{Target::Kind::File, path};
}

}  // namespace engine
