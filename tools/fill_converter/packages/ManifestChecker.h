#pragma once
// Reads a pack's manifest.json as the game does and says what would make the game refuse it: JSON
// (comments allowed), "format_version" 1, 2 or 3, a "header" with "name", a valid "uuid" and a "version",
// and a non-empty "modules" list whose entries have a "type", a valid "uuid" and a "version". A version
// is three whole numbers or a dotted text such as "1.0.0". Other fields are not looked at.

#include <optional>
#include <string>
#include <vector>

namespace fill_converter::packages {

class ManifestChecker {
public:
    struct Result {
        std::vector<std::string> problems;      // in Russian, one per fault
        std::optional<std::string> headerUuid;  // lower case, when the header has a valid one
        std::vector<std::string> moduleTypes;   // the modules' "type" texts, in order
    };

    static Result Check(const std::string& text);
    // 8-4-4-4-12 hexadecimal digits.
    static bool IsUuid(const std::string& text);
};

}  // namespace fill_converter::packages
