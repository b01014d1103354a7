#pragma once
// Small text routines on UTF-8 that follow the Unicode rules authors' editors follow.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fill_converter {

class UnicodeText {
public:
    // Drops white space (the Unicode White_Space characters: spaces, tabs, line ends, no-break spaces...)
    // from both ends.
    static std::string Trim(std::string_view text);
    // Culture-independent lower case.
    static std::string ToLower(std::string_view text);
    // The pieces between every separator, empty ones included ("a,,b," gives a, "", b, "").
    static std::vector<std::string> Split(std::string_view text, char separator);
    // A decimal 32-bit integer with optional surrounding white space and sign, as "007" or " -3 ".
    static std::optional<int> ParseInt32(std::string_view text);
};

}  // namespace fill_converter
