/*
 * Each call drops the running sequence, builds a new one with a single fade, and returns a task
 * that follows it to its end.
 */
#include "ui/loading/FadeAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ReferenceRemap.h"
#include "engine/tween/Tweens.h"
#include "ui/loading/TweenAwait.h"

namespace ui {

void FadeAnimation::Awake() {
    if (!canvasGroup) canvasGroup = gameObject().GetOrAddComponent<engine::CanvasGroup>();
}

engine::Task<void> FadeAnimation::Show() {
    KillSequence();
    // Covers a call that comes before Awake has found the group.
    if (!canvasGroup) Awake();
    // Comes after the old sequence is killed, so that no earlier fade moves the alpha again.
    canvasGroup->SetAlpha(0.f);
    Sequence = engine::Tweens::NewSequence();
    Sequence->Append(engine::Tweens::Fade(canvasGroup, 1.f, fadeDuration));
    return TweenAwait::UntilEnded(Sequence);
}

engine::Task<void> FadeAnimation::Hide() {
    KillSequence();
    if (!canvasGroup) Awake();
    Sequence = engine::Tweens::NewSequence();
    // Takes the full fadeDuration even when the group is already partly transparent.
    Sequence->Append(engine::Tweens::Fade(canvasGroup, 0.f, fadeDuration));
    return TweenAwait::UntilEnded(Sequence);
}

}  // namespace ui
