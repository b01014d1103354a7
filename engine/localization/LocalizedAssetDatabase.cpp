/*
 * Resolves an entry of an asset table to an asset key, and on request to a loaded sprite. The
 * public methods pass a shared_ptr to themselves into static coroutines, so the database must be
 * owned by a shared_ptr and stays alive while a load waits. LoadSprite gets its key from Key,
 * which searches the shared string tables, and then asks the asset catalogue.
 */
#include "engine/localization/LocalizedAssetDatabase.h"

#include "engine/core/Errors.h"

namespace engine {

LocalizedAssetDatabase::LocalizedAssetDatabase(std::shared_ptr<StringTableDatabase> tables,
                                               std::shared_ptr<AssetCatalogue> assets)
    : _tables(std::move(tables)), _assets(std::move(assets)) {}

Task<std::string> LocalizedAssetDatabase::GetLocalizedAssetKeyAsync(std::string table, std::string entry,
                                                                    std::string localeCode) {
    return Key(shared_from_this(), std::move(table), std::move(entry), std::move(localeCode));
}

Task<std::shared_ptr<Sprite>> LocalizedAssetDatabase::GetLocalizedSpriteAsync(std::string table,
                                                                              std::string entry,
                                                                              std::string localeCode,
                                                                              SpriteImport import) {
    return LoadSprite(shared_from_this(), std::move(table), std::move(entry), std::move(localeCode), import);
}

Task<std::string> LocalizedAssetDatabase::Key(std::shared_ptr<LocalizedAssetDatabase> self, std::string table,
                                              std::string entry, std::string localeCode) {
    // The false turns the fallback locale off: with a flag entry only in en, a request for ru
    // throws instead of returning the en key.
    std::optional<std::string> key = co_await self->_tables->FindEntryAsync(table, entry, localeCode, false);
    // An empty text counts as a missing entry, so callers never receive an empty key.
    if (!key || key->empty())
        throw KeyNotFound("The asset table " + table + " has no entry \"" + entry + "\" for the locale " +
                          localeCode + ".");
    co_return *key;
}

Task<std::shared_ptr<Sprite>> LocalizedAssetDatabase::LoadSprite(std::shared_ptr<LocalizedAssetDatabase> self,
                                                                 std::string table, std::string entry,
                                                                 std::string localeCode,
                                                                 SpriteImport import) {
    // Checked before the table is read, so a package without a catalogue fails without waiting on
    // a file.
    if (!self->_assets)
        throw InvalidOperation("The localization package has no asset catalogue for its sprites.");
    const std::string key = co_await Key(self, table, entry, localeCode);
    co_return co_await self->_assets->LoadSpriteAsync(key, import);
}

}  // namespace engine
