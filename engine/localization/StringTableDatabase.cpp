/*
 * Loads string tables on demand, caches them and looks entries up with a fallback. Lookups go from
 * Localize to Find to Load, and only Load starts a read. The file work runs in a TaskPool job that
 * returns a ReadResult; logging and cache updates happen after the await, back in the coroutine.
 * Both _tables and _loading use the key "table/locale". Missing, broken and rejected tables are
 * cached as empty ones, so they are not tried again.
 */
#include "engine/localization/StringTableDatabase.h"

#include <optional>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/PackagedFile.h"
#include "engine/tasks/TaskPool.h"

namespace engine {

namespace {

// Table names and locale codes become parts of a path; they must stay inside the tables folder.
bool IsSafeName(const std::string& name) {
    // A slash is allowed inside a name, so "menus/main" reaches a subfolder, but not at the front,
    // where it would make the path absolute. Any ".." is refused, even within a word such as
    // "a..b".
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.' || c == '/';
        if (!ok) return false;
    }
    return true;
}

// Carries everything the log needs out of the worker job. table is set on every path, so callers
// need no null check.
struct ReadResult {
    std::shared_ptr<const StringTable> table;
    std::vector<std::string> problems;
    std::string error;
    bool missing = false;
};

ReadResult ReadTableFile(const std::vector<std::filesystem::path>& roots, const std::string& folder,
                         const std::string& table, const std::string& locale) {
    ReadResult result;
    // The first root that has the file supplies the whole table; entries from later roots are not
    // merged in.
    for (const auto& root : roots) {
        const auto path = root / folder / table / (locale + ".json");
        const std::optional<std::string> text = PackagedFile::Read(path);
        if (!text) {
            std::error_code ec;
            // Tells absent from unreadable: a file that exists but gave no text is an error, and
            // the search does not move on to the next root. The error_code overload keeps the
            // check itself from throwing.
            if (std::filesystem::is_regular_file(path, ec))
                throw IOError("Cannot read the string table " + path.string() + ".");
            continue;
        }
        result.table =
            std::make_shared<const StringTable>(StringTable::Parse(*text, table, locale, &result.problems));
        return result;
    }
    result.missing = true;
    // An empty table under the requested name, so a lookup simply finds nothing.
    result.table = std::make_shared<const StringTable>(table, locale);
    return result;
}

// Never throws: a failure comes back as an empty table with the error's text.
ReadResult ReadTable(const std::vector<std::filesystem::path>& roots, const std::string& folder,
                     const std::string& table, const std::string& locale) {
    try {
        return ReadTableFile(roots, folder, table, locale);
    } catch (const std::exception& e) {
        ReadResult failed;
        failed.error = e.what();
        // Same shape as a missing file, but missing stays false and error is filled, which decides
        // the message Load writes.
        failed.table = std::make_shared<const StringTable>(table, locale);
        return failed;
    }
}

}  // namespace

StringTableDatabase::StringTableDatabase(std::vector<std::filesystem::path> roots, std::string folder,
                                         std::string fallbackLocale)
    : _roots(std::move(roots)), _folder(std::move(folder)), _fallback(std::move(fallbackLocale)) {}

// Looks only in the cache and starts no read; a table still being loaded gives null.
std::shared_ptr<const StringTable> StringTableDatabase::TryGetTable(const std::string& table,
                                                                    const std::string& localeCode) const {
    auto it = _tables.find(table + "/" + localeCode);
    return it == _tables.end() ? nullptr : it->second;
}

Task<std::shared_ptr<const StringTable>> StringTableDatabase::GetTableAsync(std::string table,
                                                                            std::string localeCode) {
    // shared_from_this requires that a shared_ptr already owns the database. Passing it on keeps
    // the object alive while the coroutine is suspended, even if the caller lets go.
    return Load(shared_from_this(), std::move(table), std::move(localeCode));
}

Task<std::string> StringTableDatabase::GetLocalizedStringAsync(std::string table, std::string entry,
                                                               std::string localeCode) {
    return Localize(shared_from_this(), std::move(table), std::move(entry), std::move(localeCode));
}

Task<std::optional<std::string>> StringTableDatabase::FindEntryAsync(std::string table, std::string entry,
                                                                     std::string localeCode,
                                                                     bool useFallback) {
    return Find(shared_from_this(), std::move(table), std::move(entry), std::move(localeCode), useFallback);
}

// Tries three things in order: the finished table, a read already under way, then a new read.
Task<std::shared_ptr<const StringTable>> StringTableDatabase::Load(std::shared_ptr<StringTableDatabase> self,
                                                                   std::string table,
                                                                   std::string localeCode) {
    const std::string key = table + "/" + localeCode;
    if (auto it = self->_tables.find(key); it != self->_tables.end()) co_return it->second;
    if (auto it = self->_loading.find(key); it != self->_loading.end()) {
        // Copied out of the map, because the entry is erased when the read finishes and the source
        // must outlive that.
        auto pending = it->second;  // one read for everyone who asks meanwhile
        co_return co_await pending->GetTask();
    }
    if (!IsSafeName(table) || !IsSafeName(localeCode)) {
        Log::Error("Localization: the table name \"" + table + "\" or the locale \"" + localeCode +
                   "\" is not a valid name.");
        auto empty = std::make_shared<const StringTable>(table, localeCode);
        // Cached like a real table, so the error is logged once for each bad name and no path is
        // ever built from it.
        self->_tables[key] = empty;
        co_return empty;
    }

    auto source = std::make_shared<TableSource>();
    // Registered before the first suspension, so a second request for the same key finds it and
    // waits instead of reading the file again.
    self->_loading[key] = source;
    // Named: g++ 12 destroys temporaries of a co_await operand (the lambda's captures) twice.
    auto read = [roots = self->_roots, folder = self->_folder, table, localeCode] {
        return ReadTable(roots, folder, table, localeCode);
    };
    // The job works on its own copies of the roots, folder and names, so it does not touch the
    // maps from the worker.
    auto reading = TaskPool::Run(std::move(read));
    ReadResult result = co_await std::move(reading);
    // Problems do not reject the table: the entries that could be read are kept and each skipped
    // one is logged.
    for (const auto& problem : result.problems)
        Log::Warning("Localization: in the table " + table + " (" + localeCode + "), " + problem + ".");
    if (!result.error.empty())
        Log::Error("Localization: " + result.error);
    else if (result.missing)
        Log::Warning("Localization: the table " + table + " has no file for the locale " + localeCode + ".");
    std::shared_ptr<const StringTable> loaded = result.table;
    // The order matters: the table is stored and the pending entry removed before the waiters are
    // released, so a waiter that asks again at once finds the finished table.
    self->_tables[key] = loaded;
    self->_loading.erase(key);
    source->TrySetResult(loaded);
    co_return loaded;
}

Task<std::optional<std::string>> StringTableDatabase::Find(std::shared_ptr<StringTableDatabase> self,
                                                           std::string table, std::string entry,
                                                           std::string localeCode, bool useFallback) {
    auto primary = co_await Load(self, table, localeCode);
    // The pointer refers into the table, which primary keeps alive; the text is copied into the
    // result before primary goes.
    if (const std::string* text = primary->Find(entry)) co_return *text;
    // Skipped when the requested locale is the fallback itself, since the same table would be
    // searched twice.
    if (useFallback && localeCode != self->_fallback && !self->_fallback.empty()) {
        auto fallback = co_await Load(self, table, self->_fallback);
        if (const std::string* text = fallback->Find(entry)) {
            // One warning per entry and locale: "UI/continue/ru" is logged the first time, and
            // later lookups return the fallback text quietly.
            const std::string note = table + "/" + entry + "/" + localeCode;
            if (self->_warned.insert(note).second)
                Log::Warning("Localization: \"" + entry + "\" of the table " + table + " has no " +
                             localeCode + " text; the " + self->_fallback + " text is shown.");
            co_return *text;
        }
    }
    co_return std::nullopt;
}

Task<std::string> StringTableDatabase::Localize(std::shared_ptr<StringTableDatabase> self, std::string table,
                                                std::string entry, std::string localeCode) {
    // When the fallback supplies the text, Find has already logged it; the warning below is for
    // entries that neither locale has.
    std::optional<std::string> text = co_await Find(self, table, entry, localeCode, true);
    if (text) co_return *text;
    // Leaves the locale out, so an entry missing everywhere is reported once, not again for each
    // language the user selects.
    const std::string note = table + "/" + entry;
    if (self->_warned.insert(note).second)
        Log::Warning("Localization: the table " + table + " has no entry \"" + entry +
                     "\"; its name is shown.");
    co_return entry;
}

}  // namespace engine
