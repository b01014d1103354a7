/*
 * Turns asset keys into files under the content roots and keeps one shared copy of each loaded
 * texture, font and clip. A load builds its cache key, returns the cached object if there is one,
 * and otherwise resolves the path, reads the file and stores the result. Sprites are built anew on
 * each call over a cached texture, and raw bytes are not cached. The asynchronous load shares the
 * texture entries with the synchronous one, so either can serve the other.
 */
#include "engine/assets/AssetCatalogue.h"

#include <optional>

#include "engine/core/Errors.h"
#include "engine/core/PackagedFile.h"
#include "engine/tasks/TaskPool.h"

namespace engine {

AssetCatalogue::AssetCatalogue(std::vector<std::filesystem::path> roots) : _roots(std::move(roots)) {}

std::filesystem::path AssetCatalogue::Resolve(const std::string& key) const {
    const std::filesystem::path relative(key);
    // Keys name files inside the content; a key that climbs out of it is refused.
    if (key.empty() || relative.is_absolute() || relative.lexically_normal().string().starts_with(".."))
        throw ArgumentError("Invalid asset key: \"" + key + "\"");
    // Order matters: when two roots both hold "icons/a.png", the file of the earlier root is
    // returned and the later root is not asked.
    for (const auto& root : _roots) {
        const auto candidate = root / relative;
        if (PackagedFile::Exists(candidate)) return candidate;
    }
    std::string searched;
    for (const auto& root : _roots) searched += (searched.empty() ? "" : ", ") + root.string();
    throw FileNotFound("Asset \"" + key + "\" not found in " +
                       (searched.empty() ? "no content folder" : searched));
}

bool AssetCatalogue::Exists(const std::string& key) const {
    try {
        Resolve(key);
        return true;
    } catch (const Error&) {
        return false;
    }
}

std::string AssetCatalogue::CacheKey(const std::string& kind, const std::string& key, float scale) const {
    return kind + ":" + key + "@" + std::to_string(scale);
}

std::shared_ptr<Texture2D> AssetCatalogue::LoadTexture(const std::string& key, float svgScale) {
    const auto cacheKey = CacheKey("texture", key, svgScale);
    // The cache holds untyped pointers; the cast is right because the "texture" prefix is used for
    // Texture2D entries alone. A new asset type needs a prefix of its own.
    if (auto it = _cache.find(cacheKey); it != _cache.end())
        return std::static_pointer_cast<Texture2D>(it->second);
    auto texture = Texture2D::FromFile(Resolve(key), svgScale);
    // Reached only when decoding did not throw, so a failed load leaves no entry and the next call
    // tries again.
    _cache[cacheKey] = texture;
    return texture;
}

std::shared_ptr<Sprite> AssetCatalogue::LoadSprite(const std::string& key, const SpriteImport& import) {
    auto texture = LoadTexture(key, import.svgScale);
    // The sprite covers the whole texture. Pivot, units and border belong to the sprite, not to
    // the cache key, so differing imports at one scale share a texture.
    const Rect whole{0.f, 0.f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Sprite::Create(texture, whole, import.pivot, import.pixelsPerUnit, import.border);
}

Task<std::shared_ptr<Sprite>> AssetCatalogue::LoadSpriteAsync(std::string key, SpriteImport import) {
    // Held in the coroutine's frame, so the cache still exists when the load resumes after the
    // wait; key and import are taken by value for the same reason.
    auto self = shared_from_this();
    const auto cacheKey = self->CacheKey("texture", key, import.svgScale);
    std::shared_ptr<Texture2D> texture;
    if (auto it = self->_cache.find(cacheKey); it != self->_cache.end()) {
        texture = std::static_pointer_cast<Texture2D>(it->second);
    } else {
        const auto path = self->Resolve(key);
        const float scale = import.svgScale;
        // Named: g++ 12 destroys temporaries of a co_await operand (this lambda's captures) twice.
        auto decoding =
            TaskPool::Run([path, scale] { return Texture2D::FromFile(path, scale); }, TaskPool::Abandon::Allowed);
        // The worker sees only its copies of path and scale; the cache is touched by this
        // coroutine, before and after the wait.
        texture = co_await std::move(decoding);
        self->_cache[cacheKey] = texture;
    }
    const Rect whole{0.f, 0.f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    co_return Sprite::Create(texture, whole, import.pivot, import.pixelsPerUnit, import.border);
}

std::shared_ptr<Font> AssetCatalogue::LoadFont(const std::string& key, const std::string& boldKey) {
    const auto cacheKey = CacheKey("font", key + "|" + boldKey, 1.f);
    if (auto it = _cache.find(cacheKey); it != _cache.end())
        return std::static_pointer_cast<Font>(it->second);
    // A missing bold file is not an error: an empty path makes a font from the regular file alone.
    auto font = Font::FromFiles(
        Resolve(key), boldKey.empty() || !Exists(boldKey) ? std::filesystem::path{} : Resolve(boldKey));
    _cache[cacheKey] = font;
    return font;
}

std::shared_ptr<AudioClip> AssetCatalogue::LoadClip(const std::string& key) {
    const auto cacheKey = CacheKey("clip", key, 1.f);
    if (auto it = _cache.find(cacheKey); it != _cache.end())
        return std::static_pointer_cast<AudioClip>(it->second);
    auto clip = AudioClip::FromFile(Resolve(key));
    _cache[cacheKey] = clip;
    return clip;
}

std::vector<std::uint8_t> AssetCatalogue::LoadBytes(const std::string& key) const {
    const auto path = Resolve(key);
    const std::optional<std::string> bytes = PackagedFile::Read(path);
    // Resolve has already found the file, so a failure here means it could not be read, not that
    // the key is unknown.
    if (!bytes) throw UnauthorizedAccess("Cannot read " + path.string());
    return {bytes->begin(), bytes->end()};
}

void AssetCatalogue::Release(const std::string& key) {
    for (auto it = _cache.begin(); it != _cache.end();) {
        const auto& k = it->first;
        const auto colon = k.find(':');
        const auto at = k.rfind('@');
        const auto name = k.substr(colon + 1, at - colon - 1);
        if (name == key || name.starts_with(key + "|"))
            it = _cache.erase(it);
        else
            ++it;
    }
}

}  // namespace engine
