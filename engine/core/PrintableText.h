#pragma once
// Outside text (file keys, script lines, names from the catalogue) made fit for a console line: control
// characters become \xNN, and text past the limit is cut (at a character boundary) with its length
// said, so that a hostile 100 MB line is not echoed whole.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class PrintableText {
public:
    PrintableText() = delete;

    static constexpr std::size_t kEchoLimit = 200;

    // Every control character escaped; at most `limit` bytes of the text kept.
    static std::string Of(std::string_view text, std::size_t limit = kEchoLimit);
    // The same, keeping line breaks and tabs (a log message of several lines).
    static std::string KeepingLines(std::string_view text, std::size_t limit);
};

}  // namespace engine
