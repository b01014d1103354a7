#include <gtest/gtest.h>

#include <vector>

#include "widgets/addon_cards/CardGrid.h"

using widgets::CardGrid;

namespace {

const engine::RectOffset kPadding{40.f, 40.f, 32.f, 48.f};  // left, right, top, bottom

// A list as the screens have it: 1000 × 280 cards, 1000 × 440 ads after the first card and every
// third from there on.
std::vector<engine::Vec2> CardsAndAds(int cards) {
    std::vector<engine::Vec2> sizes;
    for (int i = 0; i < cards; ++i) {
        sizes.push_back({1000.f, 280.f});
        if (i % 3 == 0) sizes.push_back({1000.f, 440.f});
    }
    return sizes;
}

}  // namespace

TEST(CardGrid, ColumnsAreWhatFitsBetweenThePaddingsUpToTheWantedCount) {
    struct Case {
        int wanted;
        float width;
        int columns;
    };
    // Two columns need 40 + 1000 + 28 + 1000 + 40 = 2108 units.
    for (const Case c : {Case{2, 3072.f, 2}, Case{2, 2108.f, 2}, Case{2, 2107.f, 1}, Case{2, 1200.f, 1},
                         Case{1, 3072.f, 1}, Case{3, 3072.f, 2}, Case{3, 3136.f, 3}, Case{0, 3072.f, 1},
                         Case{2, 500.f, 1}}) {
        SCOPED_TRACE(testing::Message() << c.wanted << " in " << c.width);
        EXPECT_EQ(CardGrid::ColumnsThatFit(c.wanted, c.width, 1000.f, 28.f, kPadding), c.columns);
    }
}

TEST(CardGrid, OneColumnStacksTheSlotsCentredWithTheSpacingBetweenThem) {
    CardGrid grid;
    grid.Lay(CardsAndAds(3), 1, 1080.f, 28.f, kPadding);  // C A C C
    ASSERT_EQ(grid.size(), 4u);
    EXPECT_EQ(grid.columns(), 1);
    const float tops[] = {32.f, 340.f, 808.f, 1116.f};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(grid[i].left, 40.f) << i;
        EXPECT_FLOAT_EQ(grid[i].top, tops[i]) << i;
        EXPECT_EQ(grid[i].row, i);
    }
    EXPECT_FLOAT_EQ(grid.height(), 1116.f + 280.f + 48.f);
}

// Two columns: rows of two, as tall as the taller slot, the same gap across as down; the pair is
// centred in a content wider than it, and a last row of one keeps to the left column.
TEST(CardGrid, TwoColumnsPlaceRowsOfTwoWithoutOverlapAndInsideTheContent) {
    CardGrid grid;
    const auto sizes = CardsAndAds(7);  // C A | C C | C A | C C | C A  (10 slots)
    grid.Lay(sizes, 2, 3072.f, 28.f, kPadding);
    ASSERT_EQ(grid.size(), 10u);
    const float left = (3072.f - 2028.f) / 2.f, right = left + 1028.f;
    const float rowTops[] = {32.f, 500.f, 808.f, 1276.f, 1584.f};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(grid[i].row, i / 2);
        EXPECT_FLOAT_EQ(grid[i].left, i % 2 == 0 ? left : right);
        EXPECT_FLOAT_EQ(grid[i].top, rowTops[i / 2]);
        EXPECT_GE(grid[i].left, 40.f);
        EXPECT_LE(grid[i].left + sizes[i].x, 3072.f - 40.f);
        for (std::size_t j = 0; j < i; ++j) {
            const bool apart = grid[j].left + sizes[j].x <= grid[i].left ||
                               grid[i].left + sizes[i].x <= grid[j].left ||
                               grid[j].top + sizes[j].y <= grid[i].top || grid[i].top + sizes[i].y <= grid[j].top;
            EXPECT_TRUE(apart) << "slots " << j << " and " << i << " overlap";
        }
    }
    EXPECT_FLOAT_EQ(grid.height(), 1584.f + 440.f + 48.f);

    grid.Lay(CardsAndAds(2), 2, 3072.f, 28.f, kPadding);  // C A | C
    ASSERT_EQ(grid.size(), 3u);
    EXPECT_FLOAT_EQ(grid[2].left, left);
    EXPECT_FLOAT_EQ(grid.height(), 500.f + 280.f + 48.f);
}

TEST(CardGrid, TheWindowAndTheFirstSlotSeenFollowWholeRows) {
    CardGrid grid;
    grid.Lay(CardsAndAds(7), 2, 3072.f, 28.f, kPadding);  // rows at 32, 500, 808, 1276, 1584
    struct Case {
        float from, to;
        std::size_t first, last;
    };
    for (const Case c : {Case{0.f, 100.f, 0, 2}, Case{460.f, 520.f, 0, 4}, Case{480.f, 520.f, 2, 4}, Case{790.f, 1300.f, 4, 8},
                         Case{1800.f, 5000.f, 8, 10}, Case{2100.f, 5000.f, 10, 10}, Case{-50.f, 20.f, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.from << ".." << c.to);
        EXPECT_EQ(grid.Window(c.from, c.to), std::make_pair(c.first, c.last));
    }
    EXPECT_EQ(grid.FirstSlotBelow(-10.f), 0u);
    EXPECT_EQ(grid.FirstSlotBelow(471.f), 0u);   // the first row ends at 472
    EXPECT_EQ(grid.FirstSlotBelow(472.f), 2u);
    EXPECT_EQ(grid.FirstSlotBelow(1700.f), 8u);
    EXPECT_EQ(grid.FirstSlotBelow(2024.f), 10u);  // below the last row: none

    grid.Lay({}, 2, 3072.f, 28.f, kPadding);
    EXPECT_EQ(grid.Window(0.f, 1000.f), std::make_pair(std::size_t{0}, std::size_t{0}));
    EXPECT_FLOAT_EQ(grid.height(), 80.f);
}
