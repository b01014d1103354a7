#pragma once
// The entries of one table in one locale: entry names to texts (or, in asset tables, to asset keys).
// A table file is a JSON object of strings; nested objects give dotted names ("popup.title"); keys
// starting with "//" are comments.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class StringTable {
public:
    StringTable() = default;
    StringTable(std::string table, std::string localeCode)
        : _table(std::move(table)), _locale(std::move(localeCode)) {}

    // Reads a table file's text; entries that are not strings are skipped and reported in problems.
    static StringTable Parse(const std::string& text, std::string table, std::string localeCode,
                             std::vector<std::string>* problems = nullptr);

    const std::string& table() const { return _table; }
    const std::string& localeCode() const { return _locale; }
    const std::string* Find(std::string_view entry) const;
    void Set(std::string entry, std::string text) { _entries[std::move(entry)] = std::move(text); }
    std::size_t size() const { return _entries.size(); }
    // The entry names, sorted.
    std::vector<std::string> EntryNames() const;

private:
    std::string _table;
    std::string _locale;
    std::unordered_map<std::string, std::string> _entries;
};

}  // namespace engine
