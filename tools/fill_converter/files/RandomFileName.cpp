/*
 * Fills twelve characters from a per-thread generator, so threads need no lock; uniqueness is
 * likely but not guaranteed.
 */
#include "tools/fill_converter/files/RandomFileName.h"

#include <random>

namespace fill_converter {

std::string RandomFileName::Next() {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 generator{std::random_device{}()};
    // Both bounds are inclusive: sizeof is 37 with the closing null, so the last index is 35.
    std::uniform_int_distribution<int> pick(0, sizeof kAlphabet - 2);
    std::string name(12, '.');
    for (std::size_t i = 0; i < name.size(); ++i)
        if (i != 8) name[i] = kAlphabet[pick(generator)];
    return name;
}

}  // namespace fill_converter
