#pragma once
// A reference to a text of the app's string tables (table and entry), resolved in the selected locale
// or a given one when it is needed. Scene files write it as {"table": "UI", "entry": "continue"}.

#include <string>

#include "engine/localization/Locale.h"
#include "engine/tasks/Task.h"

namespace engine {

class LocalizationSettings;

struct LocalizedStringReference {
    std::string table;
    std::string entry;

    bool IsEmpty() const { return table.empty() || entry.empty(); }
    bool operator==(const LocalizedStringReference&) const = default;

    // The text in the selected locale of the current package (see LocalizationSettings::Current).
    Task<std::string> GetLocalizedStringAsync() const;
    Task<std::string> GetLocalizedStringAsync(const Locale& locale) const;
    Task<std::string> GetLocalizedStringAsync(LocalizationSettings& settings, const Locale& locale) const;
};

}  // namespace engine
