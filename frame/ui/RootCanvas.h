#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/scene/Math.h"
#include "engine/scene/Field.h"


namespace frame {

// The single root of the interface: screen views and pooled cards go under its safe-area child,
// popups directly under it.
class RootCanvas final : public engine::ComponentT<RootCanvas> {
public:
    engine::Ref<engine::CanvasScaler> canvasScaler{this, "canvasScaler"};
    // An object inside the safe area: the parent of screen views and pooled cards.
    engine::Ref<engine::RectTransform> saveZoneParent{this, "saveZoneParent"};
    engine::Ref<engine::Camera> uiCamera{this, "uiCamera"};

    engine::RectTransform& SaveZoneParent() const;
    engine::Camera* UICamera() const { return uiCamera.TryGet(); }

    // The scaler's factor for the screen as it is now (a tablet turns).
    float GetScaleFactor() const;
    // The rectangle's screen-space bounds: origin at corner 0's screen point, extent to corner 2's.
    engine::Rect GetScreenSpaceBounds(const engine::RectTransform& rectTransform) const;
};

}  // namespace frame
