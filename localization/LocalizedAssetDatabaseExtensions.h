#pragma once
// Loads the asset of a localized asset reference in a given locale rather than the selected one (the
// language picker shows every language's flag at once).

#include <memory>
#include <type_traits>

#include "engine/assets/Sprite.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/localization/LocalizedAssetReference.h"
#include "engine/tasks/Task.h"

namespace localization {

class LocalizedAssetDatabaseExtensions {
public:
    LocalizedAssetDatabaseExtensions() = delete;

    // Sprites are the only localized assets the app has. Fails with KeyNotFound when the table has
    // no entry for the locale, and with ArgumentError for an empty reference.
    template <class TAsset>
    static engine::Task<std::shared_ptr<TAsset>> GetLocalizedAssetAsync(
        const engine::LocalizedAssetReference& localizedReference, const engine::Locale& locale) {
        return GetLocalizedAssetAsync<TAsset>(engine::LocalizationSettings::Current(), localizedReference,
                                              locale);
    }

    template <class TAsset>
    static engine::Task<std::shared_ptr<TAsset>> GetLocalizedAssetAsync(
        engine::LocalizationSettings& settings, const engine::LocalizedAssetReference& localizedReference,
        const engine::Locale& locale) {
        static_assert(std::is_same_v<TAsset, engine::Sprite>, "Localized asset tables hold sprites.");
        return GetLocalizedSpriteAsync(settings, localizedReference, locale);
    }

private:
    static engine::Task<std::shared_ptr<engine::Sprite>> GetLocalizedSpriteAsync(
        engine::LocalizationSettings& settings, const engine::LocalizedAssetReference& localizedReference,
        const engine::Locale& locale);
};

}  // namespace localization
