#pragma once
// Text for the console, one message a line: names from the fill (folders, packages, entries inside
// packages) may hold line breaks and terminal control sequences.

#include <string>

namespace fill_converter {

class ConsoleText {
public:
    // Control characters written out: "\n", "\r", "\t", others as "\xHH"; everything else as it is.
    static std::string OneLine(const std::string& text);
};

}  // namespace fill_converter
