/*
 * Turns version text into vectors of whole numbers and back, and tests whether one version is a
 * prefix of another. ParseList cuts a text into tokens and hands each to Parse, so both accept the
 * same spellings. Parse normalises the parts, which lets equality, ordering and Covers work on the
 * plain vectors.
 */
#include "search/GameVersion.h"

#include <algorithm>

namespace search {

std::optional<GameVersion> GameVersion::Parse(std::string_view text) {
    if (!text.empty() && text.back() == '.') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    GameVersion version;
    // -1 means that no digit of the current part has been read, which is how ".5" and "1..2" are
    // rejected.
    long part = -1;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            part = (part < 0 ? 0 : part) * 10 + (c - '0');
            // Checked after each digit, so a long run of digits stops here before the value can
            // overflow.
            if (part > 1'000'000) return std::nullopt;
        } else if (c == '.' && part >= 0) {
            version._parts.push_back(static_cast<int>(part));
            part = -1;
        } else {
            return std::nullopt;
        }
    }
    // Only one trailing dot is forgiven: "1.." is cut to "1." and ends here with an empty part.
    if (part < 0) return std::nullopt;
    version._parts.push_back(static_cast<int>(part));
    // "1.20.0" is 1.20 itself: one filter option, and it covers 1.20's other patches too.
    while (version._parts.size() > 2 && version._parts.back() == 0) version._parts.pop_back();
    return version;
}

std::vector<GameVersion> GameVersion::ParseList(std::string_view text) {
    std::vector<GameVersion> versions;
    std::size_t i = 0;
    auto separator = [](char c) {
        return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == ',' || c == ';';
    };
    while (i < text.size()) {
        while (i < text.size() && separator(text[i])) ++i;
        std::size_t end = i;
        while (end < text.size() && !separator(text[end])) ++end;
        if (end > i)
            if (auto v = Parse(text.substr(i, end - i));
                v && std::find(versions.begin(), versions.end(), *v) == versions.end())
                versions.push_back(std::move(*v));
        i = end;
    }
    return versions;
}

bool GameVersion::Covers(const GameVersion& other) const {
    // The size test comes first because std::equal would otherwise read past the end of a shorter
    // `other`.
    return other._parts.size() >= _parts.size() &&
           std::equal(_parts.begin(), _parts.end(), other._parts.begin());
}

std::string GameVersion::ToString() const {
    std::string text;
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        if (i) text += '.';
        text += std::to_string(_parts[i]);
    }
    return text;
}

}  // namespace search
