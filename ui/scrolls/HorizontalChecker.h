#pragma once
#include "ui/scrolls/BaseChecker.h"

namespace ui {

// The last child's left edge is left of the view's right edge.
class HorizontalChecker final : public BaseChecker {
public:
    using BaseChecker::BaseChecker;
    bool NeedAddLast(const std::array<engine::Vec2, 4>& scroll,
                     const std::array<engine::Vec2, 4>& last) const override {
        return last[1].x < scroll[2].x || last[0].x < scroll[3].x;
    }
};

}  // namespace ui
