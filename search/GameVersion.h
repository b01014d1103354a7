#pragma once
// A game version as add-ons list them ("1.20", "1.20.10"): its numeric parts, compared part by
// part as numbers, so 1.9 < 1.20 and 1.20 < 1.20.1. A shorter version covers its later patches:
// 1.20 covers 1.20 and 1.20.10, not 1.2 nor 1.21. Zero patches past the second part are dropped:
// "1.20.0" is 1.20.

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace search {

class GameVersion {
public:
    // A run of decimal numbers joined by dots ("1.20.10"; a trailing "." is ignored); nullopt for
    // anything else, which is no version the filter can offer.
    static std::optional<GameVersion> Parse(std::string_view text);
    // The versions of an add-on's versions text (separated by spaces, line ends, commas or
    // semicolons), in their order, each once; tokens that are no version are skipped.
    static std::vector<GameVersion> ParseList(std::string_view text);

    // Whether `other` is this version or one of its later patches.
    bool Covers(const GameVersion& other) const;

    const std::vector<int>& parts() const { return _parts; }
    // "1.20.10"
    std::string ToString() const;

    std::strong_ordering operator<=>(const GameVersion& other) const { return _parts <=> other._parts; }
    bool operator==(const GameVersion& other) const = default;

private:
    std::vector<int> _parts;
};

}  // namespace search
