/*
 * Show and Hide share one tween sequence, built by Play from a target alpha and a final scale; the
 * returned task follows that sequence to its end.
 */
#include "ui/loading/BubbleFadeAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/ReferenceRemap.h"
#include "engine/tween/Tweens.h"
#include "ui/loading/TweenAwait.h"

namespace ui {

void BubbleFadeAnimation::Awake() {
    if (!canvasGroup) canvasGroup = gameObject().GetOrAddComponent<engine::CanvasGroup>();
}

engine::Task<void> BubbleFadeAnimation::Play(float alpha, float endScale) {
    // The earlier sequence must go first, or two would drive the same scale and alpha.
    KillSequence();
    if (!canvasGroup) Awake();
    engine::Handle<engine::RectTransform> transform(&rectTransform());
    Sequence = engine::Tweens::NewSequence();
    // With the default times the scale reaches 1.1 in 0.125 seconds and its end value in another
    // 0.125, while the fade runs alongside for 0.25.
    Sequence->Append(engine::Tweens::Scale(transform, scaleUpFactor, scaleDuration / 2.0))
        .Join(engine::Tweens::Fade(canvasGroup, alpha, fadeDuration))
        .Append(engine::Tweens::Scale(transform, endScale, scaleDuration / 2.0));
    return TweenAwait::UntilEnded(Sequence);
}

engine::Task<void> BubbleFadeAnimation::Show() {
    rectTransform().SetLocalScale({0.f, 0.f, 0.f});
    return Play(1.f, 1.f);
}

engine::Task<void> BubbleFadeAnimation::Hide() {
    return Play(0.f, 0.f);
}

}  // namespace ui
