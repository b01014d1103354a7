#pragma once
// A file of incompressible bytes (a packaged add-on stand-in), the same for the same seed.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

namespace bench_support {

inline void WriteRandomFile(const std::filesystem::path& path, std::size_t bytes, std::uint64_t seed) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    std::mt19937_64 random(seed);
    std::vector<std::uint64_t> block(1 << 17);
    for (std::size_t written = 0; written < bytes;) {
        for (auto& word : block) word = random();
        const std::size_t n = std::min(bytes - written, block.size() * sizeof(std::uint64_t));
        out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(n));
        written += n;
    }
}

}  // namespace bench_support
