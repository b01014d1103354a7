/*
 * Reads and writes the selected locale's code under one key of the preferences, which must not be
 * null.
 */
#include "engine/localization/PreferencesLocaleStore.h"

#include "engine/core/Errors.h"
#include "engine/core/Preferences.h"

namespace engine {

PreferencesLocaleStore::PreferencesLocaleStore(std::shared_ptr<Preferences> preferences, std::string key)
    : _preferences(std::move(preferences)), _key(std::move(key)) {
    if (!_preferences) throw ArgumentError("The locale store needs preferences.");
}

std::optional<std::string> PreferencesLocaleStore::LoadSelectedLocale() {
    if (!_preferences->HasKey(_key)) return std::nullopt;
    std::string code = _preferences->GetString(_key);
    // An empty value counts as no choice, so LocalizationSettings goes on to the system language
    // without warning about an unknown locale.
    if (code.empty()) return std::nullopt;
    return code;
}

void PreferencesLocaleStore::SaveSelectedLocale(const std::string& code) {
    _preferences->SetString(_key, code);
}

}  // namespace engine
