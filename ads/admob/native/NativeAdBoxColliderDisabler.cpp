/*
 * Counts the interface colliders that cover an ad element and keeps the element's own collider
 * enabled only at a count of zero. Awake adds the collider and the body needed for collision
 * events, and Start fits the collider to the element. Enter and exit events then change the count,
 * while Update corrects it for colliders that were destroyed.
 */
#include "ads/admob/native/NativeAdBoxColliderDisabler.h"

#include <algorithm>

#include "ads/AdsController.h"
#include "ads/admob/AdmobController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/ReferenceRemap.h"
#include "engine/ui/Canvas.h"

namespace ads::admob {
namespace {

int SortingOrderOf(const engine::GameObject& object) {
    // The root canvas decides, so nested canvases compare by the order of their root; an object
    // outside a canvas counts as 0.
    auto canvas = object.GetComponentInParent<engine::Canvas>();
    return canvas ? canvas->rootCanvas()->sortingOrder() : 0;
}

int DisablerLayerMask() {
    auto facade = AdsController::Instance();
    // Without the facade or its controller the mask is 0, so no collider counts as a disabler.
    if (!facade || !facade->AdmobController) return 0;
    return facade->AdmobController->Parameters.NativeDisablerLayer;
}

}  // namespace

void NativeAdBoxColliderDisabler::Awake() {
    // A body that never moves but takes part in collision detection.
    gameObject().GetOrAddComponent<engine::BoxCollider>();
    auto body = gameObject().GetOrAddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetFreezeAll(true);
}

void NativeAdBoxColliderDisabler::Start() {
    auto own = gameObject().GetComponent<engine::BoxCollider>();
    if (auto* element = DependentCollider.TryGet(); element && own) {
        const engine::Rect rect = element->rectTransform().rect();
        own->SetSize({rect.width, rect.height, own->size().z});
        own->SetCenter(rect.center());
    }
    SetCountOfDisablers(0);
}

void NativeAdBoxColliderDisabler::SetCountOfDisablers(int count) {
    // Clamped at zero so that the equality test below still enables the collider if a negative
    // count is passed.
    _countOfDisablers = std::max(0, count);
    EnableDependentCollider(_countOfDisablers == 0);
}

void NativeAdBoxColliderDisabler::EnableDependentCollider(bool isEnable) {
    if (auto* collider = DependentCollider.TryGet()) collider->SetEnabled(isEnable);
}

bool NativeAdBoxColliderDisabler::IsCollidedWithDisabler(const engine::BoxCollider& collider) const {
    const auto mask = static_cast<unsigned>(DisablerLayerMask());
    // The mask has one bit per layer: a collider on layer 5 needs bit 32 set. Equal sorting orders
    // also count as covering.
    if (!(mask & (1u << collider.layer()))) return false;
    const engine::BoxCollider* element = DependentCollider.TryGet();
    const engine::GameObject& elementObject = element ? element->gameObject() : gameObject();
    return SortingOrderOf(collider.gameObject()) >= SortingOrderOf(elementObject);
}

void NativeAdBoxColliderDisabler::OnCollisionEnter(engine::BoxCollider& other) {
    if (!IsCollidedWithDisabler(other)) return;
    _disablers.emplace_back(&other);
    SetCountOfDisablers(_countOfDisablers + 1);
}

void NativeAdBoxColliderDisabler::OnCollisionExit(engine::BoxCollider& other) {
    // Found by identity, not by testing layer and order again, so a collider counted on entry is
    // released even if those changed meanwhile. One that was never counted is ignored.
    auto it = std::find_if(_disablers.begin(), _disablers.end(),
                           [&](const engine::Handle<engine::BoxCollider>& h) { return h.Owner() == &other; });
    if (it == _disablers.end()) return;
    _disablers.erase(it);
    SetCountOfDisablers(_countOfDisablers - 1);
}

void NativeAdBoxColliderDisabler::Update() {
    const auto before = _disablers.size();
    std::erase_if(_disablers, [](const engine::Handle<engine::BoxCollider>& h) { return !h; });
    // The list is the source of the count here: with two covering colliders and one destroyed, the
    // count becomes 1 and the element stays disabled.
    if (_disablers.size() != before) SetCountOfDisablers(static_cast<int>(_disablers.size()));
}

}  // namespace ads::admob
