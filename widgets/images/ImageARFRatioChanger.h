#pragma once
// Keeps the aspect-ratio fitter on its object in step with the proportions of the sprite shown there
// (2 without a sprite, the shape of a screenshot placeholder).

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Handle.h"
#include "engine/ui/AspectRatioFitter.h"

namespace widgets {

class ImageSpriteController;

class ImageARFRatioChanger final : public engine::ComponentT<ImageARFRatioChanger> {
public:
    void Awake() override;
    void OnSpriteChanged(const std::shared_ptr<engine::Sprite>& sprite);

private:
    engine::Handle<engine::AspectRatioFitter> _aspectRatioFitter{};
    engine::Connection _spriteChanged{};
};

}  // namespace widgets
