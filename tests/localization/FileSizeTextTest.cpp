/*
 * Checks how a byte count becomes a text key with number arguments: negative and zero sizes still
 * give 1 kilobyte, and larger units carry one decimal digit.
 */
#include <gtest/gtest.h>

#include "localization/FileSizeText.h"

using localization::FileSizeText;

TEST(FileSizeText, PicksTheUnitAndRoundsAtItsEdges) {
    // The unit is not promoted by rounding: one byte under a gigabyte stays in units.mb as 1024.0.
    const std::vector<std::pair<std::int64_t, FileSizeText>> cases = {
        {0, {"units.kb", {"1"}}},
        {1, {"units.kb", {"1"}}},
        {1024, {"units.kb", {"1"}}},
        {1025, {"units.kb", {"2"}}},
        {1024 * 1024 - 1, {"units.kb", {"1023"}}},
        {1024 * 1024, {"units.mb", {"1", "0"}}},
        {1024 * 1024 * 5 / 2, {"units.mb", {"2", "5"}}},
        {1024LL * 1024 * 1024 - 1, {"units.mb", {"1024", "0"}}},
        {1024LL * 1024 * 1024 * 3, {"units.gb", {"3", "0"}}},
        {-5, {"units.kb", {"1"}}},
    };
    for (const auto& [bytes, expected] : cases) EXPECT_EQ(FileSizeText::For(bytes), expected) << bytes;
}
