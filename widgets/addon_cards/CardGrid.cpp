/*
 * Computes where the slots of a card list stand and tells which of them a scrolled view needs. Lay
 * fills the places and the parallel row tops and heights; Window and FirstSlotBelow search those
 * rows and turn row numbers back into slot numbers. Until Lay has placed something, both queries
 * find nothing.
 */
#include "widgets/addon_cards/CardGrid.h"

#include <algorithm>
#include <cmath>

namespace widgets {

int CardGrid::ColumnsThatFit(int wanted, float contentWidth, float slotWidth, float spacing,
                             const engine::RectOffset& padding) {
    if (wanted <= 1 || slotWidth <= 0.f) return 1;
    // With content 1000 wide, paddings of 20 on each side, slots of 300 and spacing 20, room is
    // 960 and 980.01 / 320 gives 3 columns.
    const float room = contentWidth - padding.horizontal();
    // n slots and n - 1 gaps; a hair of slack so that an exact fit is not lost to rounding.
    const float fit = std::floor((room + spacing + 0.01f) / (slotWidth + spacing));
    return std::clamp(static_cast<int>(fit), 1, wanted);
}

void CardGrid::Lay(const std::vector<engine::Vec2>& sizes, int columns, float contentWidth, float spacing,
                   const engine::RectOffset& padding) {
    _columns = std::max(1, columns);
    const auto perRow = static_cast<std::size_t>(_columns);
    _places.assign(sizes.size(), Place{});
    _rowTops.clear();
    _rowHeights.clear();
    float columnWidth = 0.f;
    for (const engine::Vec2& size : sizes) columnWidth = std::max(columnWidth, size.x);
    const float gridWidth = static_cast<float>(_columns) * columnWidth + static_cast<float>(_columns - 1) * spacing;
    // The leftover width is split evenly: in that 1000-wide content three columns take 940 of 960,
    // so the grid starts at 20 + 10 = 30. A shorter last row keeps the same start.
    const float start = padding.left + (contentWidth - padding.horizontal() - gridWidth) * 0.5f;
    float y = padding.top;
    for (std::size_t first = 0; first < sizes.size(); first += perRow) {
        const std::size_t end = std::min(sizes.size(), first + perRow);
        float tallest = 0.f;
        for (std::size_t i = first; i < end; ++i) {
            const auto column = static_cast<float>(i - first);
            // The row's top is pushed only after this loop, so the current count of tops is this
            // row's index.
            _places[i] = Place{start + column * (columnWidth + spacing) + (columnWidth - sizes[i].x) * 0.5f, y,
                               _rowTops.size()};
            tallest = std::max(tallest, sizes[i].y);
        }
        _rowTops.push_back(y);
        _rowHeights.push_back(tallest);
        y += tallest + spacing;
    }
    // Takes off the gap added after the last row, which has no row below it.
    if (!_rowTops.empty()) y -= spacing;
    _height = y + padding.bottom;
}

std::pair<std::size_t, std::size_t> CardGrid::Window(float from, float to) const {
    // Rows stand top down, so their tops and bottoms both rise: two binary searches per frame,
    // whatever the length of the list.
    const auto first = RowIndex([&](std::size_t row) { return rowBottom(row) < from; }, 0);
    const auto last = std::max(first, RowIndex([&](std::size_t row) { return _rowTops[row] <= to; }, first));
    const auto perRow = static_cast<std::size_t>(_columns);
    // The last row may be partly filled: 7 slots in 3 columns make 3 rows, and 9 is cut to 7.
    return {std::min(first * perRow, _places.size()), std::min(last * perRow, _places.size())};
}

std::size_t CardGrid::FirstSlotBelow(float offset) const {
    // A row that ends exactly at the offset counts as passed here, while Window still includes a
    // row that only touches its upper edge.
    const auto row = RowIndex([&](std::size_t r) { return rowBottom(r) <= offset; }, 0);
    return std::min(row * static_cast<std::size_t>(_columns), _places.size());
}

}  // namespace widgets
