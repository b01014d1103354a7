/*
 * Builds the list of offered locales from a JSON settings file, picks the selected one and tells
 * subscribers when it changes. Create runs in a fixed order: settings, fallback locale, selection,
 * table databases, then preloading, because each step uses what the one before produced. Later
 * selections go through SetSelectedLocale, which saves, preloads and raises the event. The
 * process-wide current instance sits behind a mutex; the members of an instance have no lock.
 */
#include "engine/localization/LocalizationSettings.h"

#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/PackagedFile.h"
#include "engine/localization/SystemLanguage.h"

namespace engine {

namespace {

std::mutex g_currentMutex;
// Weak, so registering an instance does not keep it alive: whoever calls SetCurrent must hold the
// shared_ptr, and once the last owner lets go TryCurrent returns null.
std::weak_ptr<LocalizationSettings> g_current;

struct SettingsFile {
    std::vector<Locale> locales;
    std::string fallback;
    std::vector<std::string> preload;
};

SettingsFile DefaultSettings() {
    return {{{"en", "English"}, {"ru", "Русский"}}, "en", {}};
}

// The first root that holds the file wins and later roots are not merged in. Every failure ends in
// DefaultSettings, so the caller always gets at least one locale.
SettingsFile ReadSettings(const std::vector<std::filesystem::path>& roots, const std::string& key) {
    // Declared outside the try so that the catch block can name the file that was being read.
    std::filesystem::path found;
    try {
        std::optional<std::string> text;
        for (const auto& root : roots) {
            found = root / key;
            if ((text = PackagedFile::Read(found))) break;
        }
        if (!text) {
            Log::Error("Localization: no settings file " + key + "; English and Russian are offered.");
            return DefaultSettings();
        }
        const auto document = nlohmann::json::parse(*text);
        SettingsFile settings;
        for (const auto& entry : document.at("locales")) {
            // A missing or non-string code throws and rejects the whole file, while a missing name
            // is tolerated and replaced by the code: {"code": "de"} is offered as "de".
            Locale locale{entry.at("code").get<std::string>(), entry.value("name", std::string())};
            if (locale.code.empty()) throw ArgumentError("a locale without a code");
            if (locale.name.empty()) locale.name = locale.code;
            bool duplicate = false;
            // Repeated entries are dropped silently, and the first one keeps its place in the
            // list.
            for (const auto& known : settings.locales) duplicate = duplicate || known == locale;
            if (!duplicate) settings.locales.push_back(std::move(locale));
        }
        // Create calls front() on this list, so an empty one must not get through.
        if (settings.locales.empty()) throw ArgumentError("no locales");
        // Not checked against the list here; Create does that.
        settings.fallback = document.value("fallback", std::string("en"));
        if (document.contains("preload"))
            for (const auto& table : document.at("preload"))
                settings.preload.push_back(table.get<std::string>());
        return settings;
    } catch (const std::exception& e) {
        Log::Error("Localization: the settings file " + found.string() + " cannot be read (" + e.what() +
                   "); English and Russian are offered.");
        return DefaultSettings();
    }
}

}  // namespace

std::shared_ptr<LocalizationSettings> LocalizationSettings::Create(LocalizationOptions options) {
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<LocalizationSettings> self(new LocalizationSettings());
    SettingsFile file = ReadSettings(options.contentRoots, options.settingsKey);
    self->_locales = std::move(file.locales);
    self->_preload = std::move(file.preload);
    self->_store = std::move(options.store);

    // Turns an optional code into an offered locale; no code and an unknown code both give
    // nullopt, so the steps below can be chained. It searches _locales, which must be filled by
    // now.
    auto offered = [&](const std::optional<std::string>& code) -> std::optional<Locale> {
        return code ? self->GetLocale(*code) : std::nullopt;
    };
    // With en and ru offered, a fallback of "de" is not found and the first locale, en, is used.
    self->_fallback = offered(file.fallback).value_or(self->_locales.front());

    std::optional<Locale> chosen;
    if (self->_store) {
        try {
            const auto stored = self->_store->LoadSelectedLocale();
            chosen = offered(stored);
            if (stored && !chosen)
                Log::Warning("Localization: the stored locale \"" + *stored + "\" is not offered.");
        } catch (const std::exception& e) {
            // A store that throws does not stop the start: chosen stays empty and the system
            // language is tried next.
            Log::Error(std::string("Localization: the stored locale cannot be read: ") + e.what());
        }
    }
    if (!chosen) {
        auto system = options.systemLanguage ? options.systemLanguage() : SystemLanguage::FromEnvironment();
        chosen = offered(system);
    }
    self->_selected = chosen.value_or(self->_fallback);

    // Needs the final fallback code, so it cannot be built before _fallback is settled.
    self->_strings = std::make_shared<StringTableDatabase>(options.contentRoots, options.tablesFolder,
                                                           self->_fallback.code);
    self->_assets = std::make_shared<LocalizedAssetDatabase>(self->_strings, std::move(options.assets));
    // Not awaited: Create returns while tables may still be loading. The coroutine holds its own
    // shared_ptr to the instance.
    Preload(self).Forget();
    return self;
}

// The local shared_ptr ends with this call, so the reference stays valid only while another owner
// holds the instance.
LocalizationSettings& LocalizationSettings::Current() {
    auto current = TryCurrent();
    if (!current) throw InvalidOperation("The localization package has not been set up.");
    return *current;
}

std::shared_ptr<LocalizationSettings> LocalizationSettings::TryCurrent() {
    std::lock_guard lock(g_currentMutex);
    return g_current.lock();
}

void LocalizationSettings::SetCurrent(std::shared_ptr<LocalizationSettings> settings) {
    std::lock_guard lock(g_currentMutex);
    g_current = settings;
}

std::optional<Locale> LocalizationSettings::GetLocale(std::string_view code) const {
    for (const auto& locale : _locales)
        if (locale.code == code) return locale;
    return std::nullopt;
}

// Compares with Locale's own ==, whereas GetLocale looks at the code alone.
int LocalizationSettings::IndexOf(const Locale& locale) const {
    for (std::size_t i = 0; i < _locales.size(); ++i)
        if (_locales[i] == locale) return static_cast<int>(i);
    return -1;
}

void LocalizationSettings::SetSelectedLocale(std::string_view code) {
    auto locale = GetLocale(code);
    if (!locale) throw ArgumentError("The locale \"" + std::string(code) + "\" is not offered.");
    SetSelectedLocale(*locale);
}

void LocalizationSettings::SetSelectedLocale(const Locale& locale) {
    // Looked up by code so that _selected is the entry from the list, even if the caller's Locale
    // carries another name.
    auto offered = GetLocale(locale.code);
    if (!offered) throw ArgumentError("The locale \"" + locale.code + "\" is not offered.");
    if (*offered == _selected) return;
    // Set before saving: if the store throws, the error is logged and the new locale still applies
    // for this run.
    _selected = *offered;
    if (_store) {
        try {
            _store->SaveSelectedLocale(_selected.code);
        } catch (const std::exception& e) {
            Log::Error(std::string("Localization: the selected locale cannot be stored: ") + e.what());
        }
    }
    // The new language's preloaded tables are read now, so the screens that open next show it at once.
    Preload(shared_from_this()).Forget();
    const Locale selected = _selected;  // handlers may select again
    // Raised last, so a handler that asks for SelectedLocale already sees the new one.
    _changed.Invoke(selected);
}

Task<void> LocalizationSettings::InitializationOperation() {
    return _initialized.GetTask();
}

// Loads the tables one after another. The fallback locale's copy is fetched too, because lookups
// turn to it when an entry is missing.
Task<void> LocalizationSettings::Preload(std::shared_ptr<LocalizationSettings> self) {
    for (const auto& table : self->_preload) {
        co_await self->_strings->GetTableAsync(table, self->_selected.code);
        if (self->_selected.code != self->_fallback.code)
            co_await self->_strings->GetTableAsync(table, self->_fallback.code);
    }
    // Runs again after each change of selection, hence Try: the source may already be completed.
    // With no tables to preload it completes at once.
    self->_initialized.TrySetResult();
}

}  // namespace engine
