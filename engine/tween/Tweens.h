#pragma once
// The tweening facility's entry points: value tweens with a per-step setter, fades, fills, scales,
// moves and rotations of scene components, sequences, and killing by target. Everything runs on the
// current main loop's tween manager (see TweenManager.h); the default easing is out-quad.
//
// Target tweens hold a handle to their target and are linked to it: a destroyed target kills them
// safely. Fades and fills work on any component with the usual accessors (alpha()/SetAlpha for
// canvas groups, color()/SetColor for images and texts, fillAmount()/SetFillAmount for images). A
// tween of duration 0 applies its end value at once and completes on the next frame.

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSettings.h"
#include "engine/tween/ValueTween.h"

namespace engine {

template <class T>
concept AlphaTweenTarget = requires(T& t, float v) {
    { t.alpha() } -> std::convertible_to<float>;
    t.SetAlpha(v);
};

template <class T>
concept ColorTweenTarget = requires(T& t, Color c) {
    { t.color() } -> std::convertible_to<Color>;
    t.SetColor(c);
};

template <class T>
concept FillTweenTarget = requires(T& t, float v) {
    { t.fillAmount() } -> std::convertible_to<float>;
    t.SetFillAmount(v);
};

class Tweens {
public:
    using FloatTween = ValueTween<float>;

    // Configures the current loop's manager (capacities, defaults, logging, frame time).
    static void Init(const TweenSettings& settings) { TweenManager::Current().Configure(settings); }
    static void SetCapacity(int tweens, int sequences) {
        TweenSettings settings = TweenManager::Current().settings();
        settings.tweenCapacity = tweens;
        settings.sequenceCapacity = sequences;
        TweenManager::Current().Configure(settings);
    }

    // A tween from the getter's value (read when it starts) to the end value.
    template <class T>
    static std::shared_ptr<ValueTween<T>> To(std::type_identity_t<std::function<T()>> getter,
                                             std::type_identity_t<std::function<void(const T&)>> setter,
                                             T endValue, double duration) {
        return TweenManager::Current().MakeValueTween<T>(std::move(getter), std::move(setter), endValue,
                                                         duration);
    }
    // A tween between two given values.
    template <class T>
    static std::shared_ptr<ValueTween<T>> FromTo(std::type_identity_t<std::function<void(const T&)>> setter,
                                                 T startValue, T endValue, double duration) {
        auto tween = TweenManager::Current().MakeValueTween<T>({}, std::move(setter), endValue, duration);
        tween->From(startValue);
        return tween;
    }
    static std::shared_ptr<FloatTween> Float(float startValue, float endValue, double duration,
                                             std::function<void(float)> setter) {
        return FromTo<float>([setter = std::move(setter)](const float& v) { setter(v); }, startValue,
                             endValue, duration);
    }

    static std::shared_ptr<Sequence> NewSequence() { return TweenManager::Current().MakeSequence(); }

    // The alpha of a canvas group, or of an image's or text's colour.
    template <class T>
    requires AlphaTweenTarget<T> || ColorTweenTarget<T>
    static std::shared_ptr<FloatTween> Fade(Handle<T> target, float endAlpha, double duration) {
        std::function<float()> getter;
        std::function<void(const float&)> setter;
        if constexpr (AlphaTweenTarget<T>) {
            getter = [target] { return target ? static_cast<float>(target->alpha()) : 0.f; };
            setter = [target](const float& v) {
                if (T* t = target.TryGet()) t->SetAlpha(v);
            };
        } else {
            getter = [target] { return target ? static_cast<Color>(target->color()).a : 0.f; };
            setter = [target](const float& v) {
                if (T* t = target.TryGet()) t->SetColor(static_cast<Color>(t->color()).WithAlpha(v));
            };
        }
        return Linked(To<float>(std::move(getter), std::move(setter), endAlpha, duration), target);
    }

    template <ColorTweenTarget T>
    static std::shared_ptr<ValueTween<Color>> ColorTo(Handle<T> target, Color endColor, double duration) {
        return Linked(To<Color>([target] { return target ? static_cast<Color>(target->color()) : Color{}; },
                                [target](const Color& c) {
                                    if (T* t = target.TryGet()) t->SetColor(c);
                                },
                                endColor, duration),
                      target);
    }

    // An image's fill amount.
    template <FillTweenTarget T>
    static std::shared_ptr<FloatTween> Fill(Handle<T> target, float endAmount, double duration) {
        return Linked(To<float>([target] { return target ? static_cast<float>(target->fillAmount()) : 0.f; },
                                [target](const float& v) {
                                    if (T* t = target.TryGet()) t->SetFillAmount(v);
                                },
                                endAmount, duration),
                      target);
    }

    // The local scale (uniform on all three axes, or per axis).
    static std::shared_ptr<ValueTween<Vec3>> Scale(Handle<RectTransform> target, Vec3 endScale,
                                                   double duration);
    static std::shared_ptr<ValueTween<Vec3>> Scale(Handle<RectTransform> target, float endScale,
                                                   double duration) {
        return Scale(std::move(target), Vec3{endScale, endScale, endScale}, duration);
    }
    // The anchored position.
    static std::shared_ptr<ValueTween<Vec2>> Move(Handle<RectTransform> target, Vec2 endPosition,
                                                  double duration);
    // The rotation about z, in degrees.
    static std::shared_ptr<FloatTween> Rotate(Handle<RectTransform> target, float endDegrees,
                                              double duration);

    // Kills the running tweens linked to the object (or to the handle's object); returns how many.
    static int Kill(const SceneObject& target, bool complete = false) {
        return TweenManager::Current().KillLinked(target, complete);
    }
    template <class T>
    static int Kill(const Handle<T>& target, bool complete = false) {
        const SceneObject* owner = target.Owner();
        return owner ? Kill(*owner, complete) : 0;
    }
    static int KillAll(bool complete = false) { return TweenManager::Current().KillAll(complete); }

private:
    template <class V, class T>
    static std::shared_ptr<ValueTween<V>> Linked(std::shared_ptr<ValueTween<V>> tween,
                                                 const Handle<T>& target) {
        tween->SetLink(target);
        return tween;
    }
};

}  // namespace engine
