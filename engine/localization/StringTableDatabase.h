#pragma once
// The app's string tables: one JSON file per table and locale, <root>/<folder>/<Table>/<code>.json,
// read on a worker thread the first time they are asked for and kept. Lookups fall back to the
// fallback locale's text and, when no locale has the entry, to the entry's name (with a warning),
// so a missing translation never shows an empty label. A table that has no file for a locale is
// empty; a broken one is reported in the log and treated as empty.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/localization/StringTable.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"

namespace engine {

class StringTableDatabase : public std::enable_shared_from_this<StringTableDatabase> {
public:
    StringTableDatabase(std::vector<std::filesystem::path> roots, std::string folder,
                        std::string fallbackLocale);

    // The table in the locale, loaded once (an empty table when it has no file).
    Task<std::shared_ptr<const StringTable>> GetTableAsync(std::string table, std::string localeCode);
    // The text of the entry in the locale, with the fallbacks above.
    Task<std::string> GetLocalizedStringAsync(std::string table, std::string entry, std::string localeCode);
    // The entry in the locale or (when allowed) the fallback locale; none when they do not have it.
    Task<std::optional<std::string>> FindEntryAsync(std::string table, std::string entry,
                                                    std::string localeCode, bool useFallback = true);
    // The loaded table, or null while it has not been loaded.
    std::shared_ptr<const StringTable> TryGetTable(const std::string& table,
                                                   const std::string& localeCode) const;

    const std::string& fallbackLocale() const { return _fallback; }

private:
    using TableSource = CompletionSource<std::shared_ptr<const StringTable>>;
    static Task<std::shared_ptr<const StringTable>> Load(std::shared_ptr<StringTableDatabase> self,
                                                         std::string table, std::string localeCode);
    static Task<std::optional<std::string>> Find(std::shared_ptr<StringTableDatabase> self, std::string table,
                                                 std::string entry, std::string localeCode, bool useFallback);
    static Task<std::string> Localize(std::shared_ptr<StringTableDatabase> self, std::string table,
                                      std::string entry, std::string localeCode);

    std::vector<std::filesystem::path> _roots;
    std::string _folder;
    std::string _fallback;
    std::map<std::string, std::shared_ptr<const StringTable>> _tables;
    std::map<std::string, std::shared_ptr<TableSource>> _loading;
    std::set<std::string> _warned;
};

}  // namespace engine
