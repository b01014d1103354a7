#pragma once
// A file size as the UI table writes it: whole kilobytes below a megabyte ("units.kb", at least 1),
// megabytes or gigabytes with one decimal ("units.mb", "units.gb": the whole part and the tenth, so
// each language puts its own decimal separator between them). Units of 1024.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace localization {

class FileSizeText {
public:
    std::string entry;
    std::vector<std::string> arguments;

    static FileSizeText For(std::int64_t bytes);
    bool operator==(const FileSizeText&) const = default;
};

}  // namespace localization
