#pragma once
// Clips everything below it to its rectangle (scroll viewports); what lies outside is neither drawn
// nor hit by the pointer.

#include "engine/scene/Component.h"

namespace engine {

class RectMask2D final : public ComponentT<RectMask2D> {};

}  // namespace engine
