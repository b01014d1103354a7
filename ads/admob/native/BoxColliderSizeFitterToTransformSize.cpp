/*
 * Copies the rectangle's size and center to the box collider once, at Start; later layout changes
 * are not followed.
 */
#include "ads/admob/native/BoxColliderSizeFitterToTransformSize.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/BoxCollider.h"

namespace ads::admob {

void BoxColliderSizeFitterToTransformSize::Start() {
    auto collider = gameObject().GetComponent<engine::BoxCollider>();
    if (!collider) {
        engine::Log::Warning(gameObject().Path() +
                             ": BoxColliderSizeFitterToTransformSize needs a BoxCollider");
        return;
    }
    const engine::Rect rect = rectTransform().rect();
    // A 200 by 100 rectangle on a collider of depth 5 gives a size of 200, 100, 5.
    collider->SetSize({rect.width, rect.height, collider->size().z});
    collider->SetCenter(rect.center());
}

}  // namespace ads::admob
