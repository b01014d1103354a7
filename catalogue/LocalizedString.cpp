/*
 * Keeps the translations of one text as locale and value pairs in the order they were added. All
 * insertion goes through AddLocalization, which refuses a locale already present, so Find has at
 * most one match.
 */
#include "catalogue/LocalizedString.h"

#include "engine/core/Errors.h"

namespace catalogue {

void LocalizedString::AddLocalization(std::string locale, std::string value) {
    // Checked before the strings are moved, so a refused duplicate leaves the stored pairs
    // unchanged.
    if (Find(locale)) throw engine::ArgumentError("Локаль \"" + locale + "\" указана дважды.");
    _localeWithValues.emplace_back(std::move(locale), std::move(value));
}

std::vector<std::string> LocalizedString::Locales() const {
    std::vector<std::string> locales;
    locales.reserve(_localeWithValues.size());
    for (const auto& pair : _localeWithValues) locales.push_back(pair.first);
    return locales;
}

// Same order as Locales, so entry i of both lists belongs to one pair.
std::vector<std::string> LocalizedString::Values() const {
    std::vector<std::string> values;
    values.reserve(_localeWithValues.size());
    for (const auto& pair : _localeWithValues) values.push_back(pair.second);
    return values;
}

const std::string* LocalizedString::Find(const std::string& locale) const {
    // The returned pointer leads into the vector, and a later AddLocalization may invalidate it.
    for (const auto& pair : _localeWithValues)
        if (pair.first == locale) return &pair.second;
    return nullptr;
}

LocalizedString LocalizedString::FromDictionary(const LocaleTextMap& localizedStringInDictionary) {
    LocalizedString result;
    for (const auto& [locale, value] : localizedStringInDictionary) result.AddLocalization(locale, value);
    return result;
}

}  // namespace catalogue
