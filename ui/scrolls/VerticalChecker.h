#pragma once
#include "ui/scrolls/BaseChecker.h"

namespace ui {

// The last child's top edge is above the view's bottom edge.
class VerticalChecker final : public BaseChecker {
public:
    using BaseChecker::BaseChecker;
    bool NeedAddLast(const std::array<engine::Vec2, 4>& scroll,
                     const std::array<engine::Vec2, 4>& last) const override {
        return last[1].y > scroll[0].y || last[2].y > scroll[3].y;
    }
};

}  // namespace ui
