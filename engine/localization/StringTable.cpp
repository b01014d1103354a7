/*
 * Turns the JSON text of a table into a flat map from entry names to texts and looks entries up in
 * it. Parse rejects text that is not a JSON object, then Flatten walks the nested objects and
 * fills the table.
 */
#include "engine/localization/StringTable.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"

namespace engine {

namespace {
void Flatten(const nlohmann::json& object, const std::string& prefix, StringTable& out,
             std::vector<std::string>* problems) {
    for (const auto& [key, value] : object.items()) {
        // Tested before the value's type, so a whole object under such a key is skipped too.
        if (key.rfind("//", 0) == 0) continue;  // a comment
        const std::string name = prefix.empty() ? key : prefix + "." + key;
        if (value.is_string())
            out.Set(name, value.get<std::string>());
        else if (value.is_object())
            Flatten(value, name, out, problems);
        else if (problems)
            problems->push_back("the entry \"" + name + "\" is not a text");
    }
}
}  // namespace

StringTable StringTable::Parse(const std::string& text, std::string table, std::string localeCode,
                               std::vector<std::string>* problems) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw ArgumentError("The table " + table + " (" + localeCode + ") is not valid JSON: " + e.what());
    }
    if (!document.is_object())
        throw ArgumentError("The table " + table + " (" + localeCode + ") is not a JSON object of texts.");
    StringTable out(std::move(table), std::move(localeCode));
    Flatten(document, {}, out, problems);
    return out;
}

// The pointer leads into the table, so the caller must keep the table alive while using it; null
// means there is no such entry.
const std::string* StringTable::Find(std::string_view entry) const {
    auto it = _entries.find(std::string(entry));
    return it == _entries.end() ? nullptr : &it->second;
}

std::vector<std::string> StringTable::EntryNames() const {
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const auto& [name, text] : _entries) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
