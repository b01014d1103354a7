/*
 * Adapts the preferences to the store interface that LocalizationSettings loads from at start and
 * saves to on a selection.
 */
#pragma once
// Keeps the selected locale's code in the persistent preferences.

#include <memory>
#include <string>

#include "engine/localization/ILocaleStore.h"

namespace engine {

class Preferences;

class PreferencesLocaleStore final : public ILocaleStore {
public:
    // Changing this would leave a choice stored under the old key unread.
    static constexpr const char* DefaultKey = "SelectedLocale";

    explicit PreferencesLocaleStore(std::shared_ptr<Preferences> preferences, std::string key = DefaultKey);

    std::optional<std::string> LoadSelectedLocale() override;
    void SaveSelectedLocale(const std::string& code) override;

private:
    std::shared_ptr<Preferences> _preferences;
    std::string _key;
};

}  // namespace engine
