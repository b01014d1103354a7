#pragma once
// Clean-up of authored text.

#include <string>
#include <string_view>

namespace fill_converter {

class StringExtension {
public:
    // Trims white space from both ends, drops every "\r", and removes the spaces that end a line.
    // Tabs and other white space inside lines stay.
    static std::string RemoveWhiteSpaces(std::string_view sourceText);
};

}  // namespace fill_converter
