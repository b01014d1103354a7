/*
 * Loads the sprite a reference names through a package's asset database, using the current package
 * when none is given.
 */
#include "engine/localization/LocalizedAssetReference.h"

#include "engine/core/Errors.h"
#include "engine/localization/LocalizationSettings.h"

namespace engine {

namespace {
// The co_return is never reached, but it makes this a coroutine, so the error goes to the task's
// promise instead of being thrown at the call.
Task<std::shared_ptr<Sprite>> Fail(std::string message) {
    throw ArgumentError(message);
    co_return nullptr;
}
}  // namespace

Task<std::shared_ptr<Sprite>> LocalizedAssetReference::LoadSpriteAsync(const Locale& locale) const {
    return LoadSpriteAsync(LocalizationSettings::Current(), locale);
}

Task<std::shared_ptr<Sprite>> LocalizedAssetReference::LoadSpriteAsync(LocalizationSettings& settings,
                                                                       const Locale& locale) const {
    if (IsEmpty()) return Fail("The localized asset reference names no table and entry.");
    return settings.AssetDatabase().GetLocalizedSpriteAsync(table, entry, locale.code);
}

}  // namespace engine
