#pragma once
// Where the slots of a card list stand: in rows of `columns` slots, left to right and top down, each
// row as tall as its tallest slot (the others sit at its top), rows and columns `spacing` apart, the
// columns as wide as the widest slot and centred between the paddings. One column is the plain
// list. Positions are in the content's units, x from its left edge and y down from its top edge.

#include <algorithm>
#include <cstddef>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace widgets {

class CardGrid {
public:
    struct Place {
        float left = 0.f;
        float top = 0.f;
        std::size_t row = 0;
    };

    // How many columns of `slotWidth` fit between the paddings of `contentWidth`: `wanted` at most,
    // one at least (a single column wider than the content overflows it evenly on both sides).
    static int ColumnsThatFit(int wanted, float contentWidth, float slotWidth, float spacing,
                              const engine::RectOffset& padding);

    // Places slots of these sizes; `columns` below one counts as one.
    void Lay(const std::vector<engine::Vec2>& sizes, int columns, float contentWidth, float spacing,
             const engine::RectOffset& padding);

    int columns() const { return _columns; }
    std::size_t size() const { return _places.size(); }
    const Place& operator[](std::size_t slot) const { return _places[slot]; }
    // The content's height: the rows and the paddings above and below.
    float height() const { return _height; }
    float rowTop(std::size_t row) const { return _rowTops[row]; }
    float rowBottom(std::size_t row) const { return _rowTops[row] + _rowHeights[row]; }
    // The slots [first, last) of the rows that reach into the band from `from` to `to` (down from the
    // top); an empty range where none does.
    std::pair<std::size_t, std::size_t> Window(float from, float to) const;
    // The first slot of the first row whose bottom lies below `offset` (the first row seen when the
    // content is scrolled that far); size() when there is none.
    std::size_t FirstSlotBelow(float offset) const;

private:
    // The first row from `from` on for which `before` is false (`before` holds for a leading run).
    template <typename Before>
    std::size_t RowIndex(Before before, std::size_t from) const {
        const auto rows = std::views::iota(from, _rowTops.size());
        return from + static_cast<std::size_t>(std::ranges::partition_point(rows, before) - rows.begin());
    }

    std::vector<Place> _places;
    std::vector<float> _rowTops;
    std::vector<float> _rowHeights;
    int _columns = 1;
    float _height = 0.f;
};

}  // namespace widgets
