#pragma once
// Sits beside one ad element and switches the element's click collider off while an interface
// element on the disabler layer, on a canvas drawn at or above the element's, overlaps it; the
// element is clickable again when the last such overlap ends.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Handle.h"
#include "engine/ui/BoxCollider.h"

namespace ads::admob {

class NativeAdBoxColliderDisabler final : public engine::ComponentT<NativeAdBoxColliderDisabler>,
                                          public engine::ICollisionHandler {
public:

    // The box collider of the ad element this disabler guards.
    engine::Ref<engine::BoxCollider> DependentCollider{this, "DependentCollider"};

    int CountOfDisablers() const { return _countOfDisablers; }
    // Stores the count; the element's collider is enabled exactly when it is 0.
    void SetCountOfDisablers(int count);
    void EnableDependentCollider(bool isEnable);
    bool IsCollidedWithDisabler(const engine::BoxCollider& collider) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(engine::BoxCollider& other) override;
    void OnCollisionExit(engine::BoxCollider& other) override;

private:
    int _countOfDisablers{0};
    // The covering colliders counted: one destroyed while it overlapped reports no exit.
    std::vector<engine::Handle<engine::BoxCollider>> _disablers{};
};

}  // namespace ads::admob
