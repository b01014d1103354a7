/*
 * Feeds the proportions of the controller's sprite to the aspect-ratio fitter on the same object.
 * Awake looks up both components, and with either one missing it logs an error and subscribes to
 * nothing. Otherwise the current sprite and each later change go through OnSpriteChanged.
 */
#include "widgets/images/ImageARFRatioChanger.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/KeepAlive.h"
#include "widgets/images/ImageSpriteController.h"

namespace widgets {

void ImageARFRatioChanger::Awake() {
    _aspectRatioFitter = gameObject().GetComponent<engine::AspectRatioFitter>();
    auto controller = gameObject().GetComponent<ImageSpriteController>();
    if (!_aspectRatioFitter || !controller) {
        engine::Log::Error("The ratio changer on \"" + gameObject().name() +
                           "\" needs an aspect-ratio fitter and a sprite controller on its object.");
        return;
    }
    // Applied once by hand, because a sprite set before the subscription is not reported to it.
    OnSpriteChanged(controller->Sprite());
    _spriteChanged = controller->SpriteChanged.Subscribe(
        [self = engine::KeepAlive(*this)](const std::shared_ptr<engine::Sprite>& sprite) {
            if (ImageARFRatioChanger* changer = self.TryGet()) changer->OnSpriteChanged(sprite);
        });
}

void ImageARFRatioChanger::OnSpriteChanged(const std::shared_ptr<engine::Sprite>& sprite) {
    engine::AspectRatioFitter* fitter = _aspectRatioFitter.TryGet();
    if (!fitter) return;
    // The height check also keeps the division from meeting zero; a sprite of 1600 by 900 gives
    // about 1.78.
    if (sprite && sprite->rect().height > 0.f)
        fitter->SetAspectRatio(sprite->rect().width / sprite->rect().height);
    else
        fitter->SetAspectRatio(2.f);
}

}  // namespace widgets
