#pragma once
#include "engine/scene/Component.h"

namespace ads::admob {

// For interface elements that cover ad cards: on the first frame, sizes the object's box collider
// to its rectangle (depth unchanged), so the element disables the ad elements it overlaps.
class BoxColliderSizeFitterToTransformSize final
    : public engine::ComponentT<BoxColliderSizeFitterToTransformSize> {
public:
    void Start() override;
};

}  // namespace ads::admob
