/*
 * Builds tweens for rectangle properties: each factory wraps the property in a getter and setter
 * that capture the handle, has To register the tween with the current loop's manager, then links
 * it to the target.
 */
#include "engine/tween/Tweens.h"

namespace engine {

std::shared_ptr<ValueTween<Vec3>> Tweens::Scale(Handle<RectTransform> target, Vec3 endScale,
                                                double duration) {
    return Linked(To<Vec3>([target] { return target ? target->localScale() : Vec3::One(); },
                           [target](const Vec3& v) {
                               // The handle is resolved again on every step. With duration 0 this
                               // setter already runs inside To, before the link is set.
                               if (RectTransform* t = target.TryGet()) t->SetLocalScale(v);
                           },
                           endScale, duration),
                  target);
}

std::shared_ptr<ValueTween<Vec2>> Tweens::Move(Handle<RectTransform> target, Vec2 endPosition,
                                               double duration) {
    return Linked(To<Vec2>([target] { return target ? target->anchoredPosition() : Vec2{}; },
                           [target](const Vec2& v) {
                               if (RectTransform* t = target.TryGet()) t->SetAnchoredPosition(v);
                           },
                           endPosition, duration),
                  target);
}

std::shared_ptr<Tweens::FloatTween> Tweens::Rotate(Handle<RectTransform> target, float endDegrees,
                                                   double duration) {
    // Degrees are mixed as plain numbers, with no wrap at 360: from 350 to 10, the halfway value
    // is 180, so it turns back the long way.
    return Linked(To<float>([target] { return target ? target->localRotation() : 0.f; },
                            [target](const float& v) {
                                if (RectTransform* t = target.TryGet()) t->SetLocalRotation(v);
                            },
                            endDegrees, duration),
                  target);
}

}  // namespace engine
