#pragma once
// Decides whether the last child of a scroll view's content has come into view.

#include <array>

#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace ui {

class BaseChecker {
public:
    explicit BaseChecker(engine::Handle<engine::ScrollRect> scrollRect)
        : ScrollRect(scrollRect),
          Transform(scrollRect ? engine::Handle<engine::RectTransform>(&scrollRect->rectTransform())
                               : engine::Handle<engine::RectTransform>()) {}
    virtual ~BaseChecker() = default;

    // Corners in the engine's order: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
    virtual bool NeedAddLast(const std::array<engine::Vec2, 4>& scrollWorldCorners,
                             const std::array<engine::Vec2, 4>& lastChildWorldCorners) const = 0;

    engine::Handle<engine::ScrollRect> ScrollRect;
    engine::Handle<engine::RectTransform> Transform;
};

}  // namespace ui
