#pragma once
// The localization package: the locales the app offers (a setting: localization/settings.json), the
// selected locale with its change event, and the string and asset tables.
//
// Choosing the locale: the stored choice when it is still offered; on the first run the system's
// language when it is offered; else English (the fallback locale); else the first offered locale.
// Only an explicit selection is stored, so a first-run choice follows the system until the user picks.
//
//   settings.json: {"locales": [{"code": "en", "name": "English"}, {"code": "ru", "name": "Русский"}],
//                   "fallback": "en", "preload": ["UI"]}

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/localization/ILocaleStore.h"
#include "engine/localization/Locale.h"
#include "engine/localization/LocalizedAssetDatabase.h"
#include "engine/localization/StringTableDatabase.h"
#include "engine/tasks/Task.h"

namespace engine {

class AssetCatalogue;

struct LocalizationOptions {
    std::vector<std::filesystem::path> contentRoots;
    // The settings file and the tables' folder, relative to the content roots.
    std::string settingsKey = "localization/settings.json";
    std::string tablesFolder = "localization";
    // Where the selection is kept; none keeps it for this run only.
    std::shared_ptr<ILocaleStore> store;
    std::function<std::optional<std::string>()>
        systemLanguage;  // defaults to SystemLanguage::FromEnvironment
    // Loads the assets that asset tables name (sprites for the language flags).
    std::shared_ptr<AssetCatalogue> assets;
};

class LocalizationSettings : public std::enable_shared_from_this<LocalizationSettings> {
public:
    // Reads the settings (a missing or broken file is logged; English and Russian are then offered)
    // and selects the locale. Preloading of the selected locale's tables starts at once.
    static std::shared_ptr<LocalizationSettings> Create(LocalizationOptions options);

    // The package the app set up; InvalidOperation when there is none.
    static LocalizationSettings& Current();
    static std::shared_ptr<LocalizationSettings> TryCurrent();
    static void SetCurrent(std::shared_ptr<LocalizationSettings> settings);

    const std::vector<Locale>& AvailableLocales() const { return _locales; }
    const Locale& SelectedLocale() const { return _selected; }
    const Locale& FallbackLocale() const { return _fallback; }
    std::optional<Locale> GetLocale(std::string_view code) const;
    // The position in AvailableLocales, or -1.
    int IndexOf(const Locale& locale) const;

    // Selects an offered locale, stores the choice and raises the change event (nothing when it is
    // already selected). ArgumentError for a locale that is not offered; the selection stays.
    void SetSelectedLocale(const Locale& locale);
    void SetSelectedLocale(std::string_view code);
    Event<const Locale&>& OnSelectedLocaleChanged() { return _changed; }

    // Completes once the preloaded tables of the selected locale are in memory.
    Task<void> InitializationOperation();
    bool IsInitialized() const { return _initialized.IsCompleted(); }

    StringTableDatabase& StringDatabase() const { return *_strings; }
    LocalizedAssetDatabase& AssetDatabase() const { return *_assets; }
    const std::shared_ptr<StringTableDatabase>& sharedStringDatabase() const { return _strings; }

private:
    LocalizationSettings() = default;
    static Task<void> Preload(std::shared_ptr<LocalizationSettings> self);

    std::vector<Locale> _locales;
    Locale _selected;
    Locale _fallback;
    std::vector<std::string> _preload;
    std::shared_ptr<ILocaleStore> _store;
    std::shared_ptr<StringTableDatabase> _strings;
    std::shared_ptr<LocalizedAssetDatabase> _assets;
    Event<const Locale&> _changed;
    CompletionSource<void> _initialized;
};

}  // namespace engine
