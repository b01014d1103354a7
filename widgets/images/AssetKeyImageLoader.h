#pragma once
// Shows a sprite of the app's asset catalogue by its key, fading it in over 1 s. The sprite is loaded
// once and kept for the component's life (a later Load shows the same sprite), and released when the
// component is destroyed.

#include <memory>
#include <string>

#include "engine/assets/AssetCatalogue.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"

namespace widgets {

class AssetKeyImageLoader final : public engine::ComponentT<AssetKeyImageLoader> {
public:
    static constexpr double kFadeSeconds = 1.0;

    engine::Ref<engine::Image> image{this, "image"};

    void Construct(std::shared_ptr<engine::AssetCatalogue> assets) { _assets = std::move(assets); }

    engine::Task<void> Load(std::string reference);
    // The kept sprite, or the referenced one loaded now; none (with the error in the log) on failure.
    engine::Task<std::shared_ptr<engine::Sprite>> LoadSpriteAsync(std::string iconReference);

    void OnDestroy() override;

private:
    static engine::Task<void> RunLoad(engine::Handle<AssetKeyImageLoader> self, std::string reference);
    static engine::Task<std::shared_ptr<engine::Sprite>> RunLoadSprite(engine::Handle<AssetKeyImageLoader> self,
                                                                       std::string reference);

    // A copy loads its own sprite.
    std::shared_ptr<engine::AssetCatalogue> _assets;
    bool _iconLoaded{false};
    std::string _iconKey{};
    std::shared_ptr<engine::Sprite> _iconHandle{};
};

}  // namespace widgets
