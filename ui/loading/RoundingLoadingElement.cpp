/*
 * Turns an arc image every frame and tweens its fill towards the reported progress. Update drives
 * the rotation through a cached transform handle, while the fill runs in the sequence held by
 * _fillAnimation. StartFill replaces that sequence each time, and OnDestroy kills the last one.
 */
#include "ui/loading/RoundingLoadingElement.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/ReferenceRemap.h"
#include "engine/tween/Tweens.h"

namespace ui {

void RoundingLoadingElement::Awake() {
    if (engine::Image* i = image.TryGet()) _imageTransform = &i->rectTransform();
    _fillAnimation = engine::Tweens::NewSequence();
}

void RoundingLoadingElement::Start() {
    ToBaseState();
}

void RoundingLoadingElement::Update() {
    // An image set after the component woke (built in code) is picked up here.
    if (!_imageTransform)
        if (engine::Image* i = image.TryGet()) _imageTransform = &i->rectTransform();
    // Frame time plays no part: at 30 frames per second the default speed turns 30 degrees a
    // second.
    if (engine::RectTransform* t = _imageTransform.TryGet())
        t->SetLocalRotation(t->localRotation() + roundingSpeed / 60.f);
}

void RoundingLoadingElement::OnDestroy() {
    KillFill();
}

void RoundingLoadingElement::ToBaseState() {
    if (engine::Image* i = image.TryGet()) i->SetFillAmount(minFillAmount);
}

void RoundingLoadingElement::KillFill() {
    if (_fillAnimation && _fillAnimation->IsActive()) _fillAnimation->Kill(false);
    _fillAnimation.reset();
}

std::shared_ptr<engine::Sequence> RoundingLoadingElement::StartFill(float amount) {
    // Otherwise the old tween would go on writing the same fill amount as the new one.
    KillFill();
    _fillAnimation = engine::Tweens::NewSequence();
    if (image) {
        auto fill = engine::Tweens::Fill(image, amount, fillSpeed);
        fill->SetEase(engine::Ease::Linear);
        _fillAnimation->Append(fill);
    }
    // Without an image the sequence is empty but not null, so a caller can still chain OnComplete
    // on it.
    return _fillAnimation;
}

void RoundingLoadingElement::UpdateProgress(float value) {
    // With the default minimum of 0.05, a value of 0.02 fills to 0.05 and 0.4 fills to 0.4.
    StartFill(std::max(minFillAmount.get(), value));
}

}  // namespace ui
