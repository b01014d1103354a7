#pragma once
// Natural order of names and paths: digit runs compare by value, so 1, 2, 10 come in that order.

#include <string>
#include <vector>

namespace fill_converter {

class ElementsSorterByNaturalName {
public:
    // Each string's key pads every digit run (with spaces) and every other run (with U+FFFF) on the
    // left to the length of the longest string; keys are compared with the root collation, and equal
    // keys keep their input order. Throws engine::InvalidOperation for an empty list.
    static std::vector<std::string> SortByNaturalNumber(const std::vector<std::string>& list);
};

}  // namespace fill_converter
