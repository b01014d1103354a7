#pragma once
// What a graphic needs while it is drawn: the renderer, the alpha of the canvas groups above it,
// and the clip rectangle of the masks above it (world pixels).

#include <optional>

#include "engine/scene/Math.h"

namespace engine {

class Renderer;

struct UiDrawContext {
    Renderer* renderer = nullptr;
    float alpha = 1.f;
    std::optional<Rect> clip;
};

}  // namespace engine
