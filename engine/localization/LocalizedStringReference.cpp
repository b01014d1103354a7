/*
 * Resolves a table and entry to text: the shorter overloads fill in the current package and its
 * selected locale, and the last one asks the string database.
 */
#include "engine/localization/LocalizedStringReference.h"

#include "engine/localization/LocalizationSettings.h"

namespace engine {

Task<std::string> LocalizedStringReference::GetLocalizedStringAsync() const {
    LocalizationSettings& settings = LocalizationSettings::Current();
    return GetLocalizedStringAsync(settings, settings.SelectedLocale());
}

Task<std::string> LocalizedStringReference::GetLocalizedStringAsync(const Locale& locale) const {
    return GetLocalizedStringAsync(LocalizationSettings::Current(), locale);
}

Task<std::string> LocalizedStringReference::GetLocalizedStringAsync(LocalizationSettings& settings,
                                                                    const Locale& locale) const {
    // An empty reference gives empty text without a table lookup, whereas an empty asset reference
    // is an error.
    if (IsEmpty()) return FromResult(std::string());
    return settings.StringDatabase().GetLocalizedStringAsync(table, entry, locale.code);
}

}  // namespace engine
