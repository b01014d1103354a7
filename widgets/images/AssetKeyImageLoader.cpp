/*
 * Loads a sprite from the asset catalogue once and fades it into the image. Load and
 * LoadSpriteAsync both end in RunLoadSprite, which fills the cached sprite, key and flag that
 * OnDestroy later uses to release the asset. The coroutines hold a handle and resolve it again
 * after waiting, because the component may be gone by then.
 */
#include "widgets/images/AssetKeyImageLoader.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/KeepAlive.h"
#include "engine/tween/Tweens.h"

namespace widgets {

engine::Task<void> AssetKeyImageLoader::Load(std::string reference) {
    return RunLoad(engine::KeepAlive(*this), std::move(reference));
}

engine::Task<void> AssetKeyImageLoader::RunLoad(engine::Handle<AssetKeyImageLoader> self, std::string reference) {
    if (engine::Image* target = self->image.TryGet()) {
        // A fade still running would go on raising the alpha that the next line sets to zero.
        engine::Tweens::Kill(self->image);
        target->SetColor(target->color().WithAlpha(0.f));
    }
    auto load = RunLoadSprite(self, std::move(reference));
    std::shared_ptr<engine::Sprite> sprite = co_await std::move(load);
    AssetKeyImageLoader* loader = self.TryGet();
    if (!loader) co_return;
    if (engine::Image* target = loader->image.TryGet()) {
        target->SetSprite(std::move(sprite));
        engine::Tweens::Fade(loader->image, 1.f, kFadeSeconds);
    }
}

engine::Task<std::shared_ptr<engine::Sprite>> AssetKeyImageLoader::LoadSpriteAsync(std::string iconReference) {
    return RunLoadSprite(engine::KeepAlive(*this), std::move(iconReference));
}

engine::Task<std::shared_ptr<engine::Sprite>> AssetKeyImageLoader::RunLoadSprite(
    engine::Handle<AssetKeyImageLoader> self, std::string reference) {
    if (self->_iconLoaded && self->_iconHandle) co_return self->_iconHandle;
    // The local copy keeps the catalogue alive while the load is suspended, even if the component
    // goes away.
    std::shared_ptr<engine::AssetCatalogue> assets = self->_assets;
    try {
        // Thrown inside the try so that a missing catalogue ends like a failed load, with a log
        // entry and no sprite.
        if (!assets) throw engine::InvalidOperation("there is no asset catalogue to load from");
        auto load = assets->LoadSpriteAsync(reference);
        std::shared_ptr<engine::Sprite> sprite = co_await std::move(load);
        if (AssetKeyImageLoader* loader = self.TryGet()) {
            loader->_iconHandle = sprite;
            loader->_iconKey = reference;
            loader->_iconLoaded = true;
        }
        co_return sprite;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Failed to load icon sprite: ") + error.what());
    }
    co_return nullptr;
}

void AssetKeyImageLoader::OnDestroy() {
    // The catalogue is told by key, and only after a load has filled the cache; clearing the
    // fields makes a repeated call do nothing.
    if (_iconLoaded && _iconHandle && _assets) _assets->Release(_iconKey);
    _iconHandle.reset();
    _iconKey.clear();
    _iconLoaded = false;
}

}  // namespace widgets
