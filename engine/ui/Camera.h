#pragma once
// The interface camera. Overlay canvases draw in screen pixels, so world and screen points are the
// same; views keep a camera reference to convert points the way the layouts expect.

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

class Camera final : public ComponentT<Camera> {
public:
    Vec2 WorldToScreenPoint(Vec2 world) const { return world; }
    Vec2 ScreenToWorldPoint(Vec2 screen) const { return screen; }
};

}  // namespace engine
