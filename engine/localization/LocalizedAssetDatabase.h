#pragma once
// Localized asset tables: per locale, entry names to asset keys (a flag sprite per language), read
// like string tables. An entry missing in the locale is a KeyNotFound error: another locale's asset
// (another language's flag) would be wrong, and no placeholder asset exists.

#include <memory>
#include <string>

#include "engine/assets/AssetCatalogue.h"
#include "engine/localization/StringTableDatabase.h"
#include "engine/tasks/Task.h"

namespace engine {

class LocalizedAssetDatabase : public std::enable_shared_from_this<LocalizedAssetDatabase> {
public:
    LocalizedAssetDatabase(std::shared_ptr<StringTableDatabase> tables,
                           std::shared_ptr<AssetCatalogue> assets);

    // The asset key of the entry in the given locale.
    Task<std::string> GetLocalizedAssetKeyAsync(std::string table, std::string entry, std::string localeCode);
    // The sprite of the entry in the given locale (not necessarily the selected one).
    Task<std::shared_ptr<Sprite>> GetLocalizedSpriteAsync(std::string table, std::string entry,
                                                          std::string localeCode, SpriteImport import = {});

    const std::shared_ptr<AssetCatalogue>& assets() const { return _assets; }

private:
    static Task<std::string> Key(std::shared_ptr<LocalizedAssetDatabase> self, std::string table,
                                 std::string entry, std::string localeCode);
    static Task<std::shared_ptr<Sprite>> LoadSprite(std::shared_ptr<LocalizedAssetDatabase> self,
                                                    std::string table, std::string entry,
                                                    std::string localeCode, SpriteImport import);

    std::shared_ptr<StringTableDatabase> _tables;
    std::shared_ptr<AssetCatalogue> _assets;
};

}  // namespace engine
