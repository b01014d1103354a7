#pragma once
// Encodes 8-bit RGB pixels as a PNG file.

#include <cstdint>
#include <string>
#include <vector>

namespace fill_generator {

class PngWriter {
public:
    // `pixels` holds width * height * 3 bytes, row by row.
    static std::string Encode(int width, int height, const std::vector<std::uint8_t>& pixels,
                              int zlibLevel = 6);
};

}  // namespace fill_generator
