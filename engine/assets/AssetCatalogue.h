#pragma once
// Finds packaged assets by key (a path relative to one of the content roots, first root first),
// loads them once and hands out shared copies until they are released.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Font.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/tasks/Task.h"

namespace engine {

// How a sprite is made from a picture file.
struct SpriteImport {
    float svgScale = 1.f;         // SVGs are rasterized at their size × this (the screen density)
    float pixelsPerUnit = 100.f;  // 100 × density keeps the sprite's size in interface units
    SpriteBorder border{};        // 9-slice borders in (rasterized) pixels
    Vec2 pivot = Vec2::Half();
    bool operator==(const SpriteImport&) const = default;
};

class AssetCatalogue : public std::enable_shared_from_this<AssetCatalogue> {
public:
    explicit AssetCatalogue(std::vector<std::filesystem::path> roots);

    // The file for the key; FileNotFound naming the key and the roots when no root has it.
    std::filesystem::path Resolve(const std::string& key) const;
    bool Exists(const std::string& key) const;

    std::shared_ptr<Texture2D> LoadTexture(const std::string& key, float svgScale = 1.f);
    std::shared_ptr<Sprite> LoadSprite(const std::string& key, const SpriteImport& import = {});
    // Decodes on a worker thread; the task completes on the main loop. The catalogue must be held by a
    // shared_ptr (the load keeps it alive).
    Task<std::shared_ptr<Sprite>> LoadSpriteAsync(std::string key, SpriteImport import = {});
    // A regular file and, optionally, its bold companion.
    std::shared_ptr<Font> LoadFont(const std::string& key, const std::string& boldKey = {});
    std::shared_ptr<AudioClip> LoadClip(const std::string& key);
    std::vector<std::uint8_t> LoadBytes(const std::string& key) const;

    // Drops the catalogue's copy; holders keep theirs.
    void Release(const std::string& key);
    std::size_t CachedCount() const { return _cache.size(); }

    const std::vector<std::filesystem::path>& roots() const { return _roots; }

private:
    std::string CacheKey(const std::string& kind, const std::string& key, float scale) const;
    std::vector<std::filesystem::path> _roots;
    std::map<std::string, std::shared_ptr<void>> _cache;
};

}  // namespace engine
