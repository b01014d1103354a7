/*
 * Forwards the sprite load to the reference, passing on the caller's locale instead of looking up
 * the selected one.
 */
#include "localization/LocalizedAssetDatabaseExtensions.h"

namespace localization {

engine::Task<std::shared_ptr<engine::Sprite>> LocalizedAssetDatabaseExtensions::GetLocalizedSpriteAsync(
    engine::LocalizationSettings& settings, const engine::LocalizedAssetReference& localizedReference,
    const engine::Locale& locale) {
    return localizedReference.LoadSpriteAsync(settings, locale);
}

}  // namespace localization
