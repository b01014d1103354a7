#pragma once
// The root of a drawn interface. Root canvases cover the screen (scaled by their CanvasScaler) and
// are drawn in sorting order, lower first; inside a canvas, hierarchy order is draw order.

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"

namespace engine {

class Canvas final : public ComponentT<Canvas> {
public:
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool isRootCanvas() const;
    // The topmost canvas above (or at) this object.
    Canvas* rootCanvas() const;
    // Screen pixels per interface unit of the root canvas.
    float scaleFactor() const;

    // Places a root canvas over the screen with its scaler's factor (the render pass calls this).
    void FitToScreen(float screenWidth, float screenHeight);

private:
    Value<int> _sortingOrder{this, "sortingOrder", 0};
};

}  // namespace engine
