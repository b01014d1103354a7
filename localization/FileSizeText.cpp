#include "localization/FileSizeText.h"

namespace localization {

FileSizeText FileSizeText::For(std::int64_t bytes) {
    constexpr std::int64_t kKb = 1024;
    constexpr std::int64_t kMb = kKb * 1024;
    constexpr std::int64_t kGb = kMb * 1024;
    if (bytes < 0) bytes = 0;
    if (bytes < kMb) {
        // Rounded up, so a small file never reads "0 KB"; 1023.x KB stays below the megabyte.
        const std::int64_t kb = std::max<std::int64_t>(1, (bytes + kKb - 1) / kKb);
        return {"units.kb", {std::to_string(std::min<std::int64_t>(kb, 1023))}};
    }
    const bool giga = bytes >= kGb;
    const std::int64_t unit = giga ? kGb : kMb;
    // Tenths, rounded to the nearest.
    const std::int64_t tenths = (bytes * 10 + unit / 2) / unit;
    return {giga ? "units.gb" : "units.mb", {std::to_string(tenths / 10), std::to_string(tenths % 10)}};
}

}  // namespace localization
