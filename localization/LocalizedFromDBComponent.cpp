/*
 * Keeps a text component in step with the selected locale while it is enabled. OnEnable subscribes
 * to locale changes and calls UpdateLocale at once if needed; OnDisable drops the subscription and
 * remembers the locale of that moment for the next OnEnable to compare.
 */
#include "localization/LocalizedFromDBComponent.h"

#include "engine/core/Log.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/KeepAlive.h"

namespace localization {

std::optional<engine::Locale> LocalizedFromDBComponent::SelectedLocale() {
    auto settings = engine::LocalizationSettings::TryCurrent();
    if (!settings) return std::nullopt;
    return settings->SelectedLocale();
}

void LocalizedFromDBComponent::OnEnable() {
    auto settings = engine::LocalizationSettings::TryCurrent();
    if (!settings) {
        engine::Log::Warning("A catalogue text on \"" + gameObject().name() +
                             "\" cannot follow the language: the localization package is not set up.");
        return;
    }
    _localeChanged = settings->OnSelectedLocaleChanged().Subscribe(
        [self = engine::KeepAlive(*this)](const engine::Locale& locale) {
            if (LocalizedFromDBComponent* component = self.TryGet(); component && component->isActiveAndEnabled())
                component->UpdateLocale(locale);
        });
    const engine::Locale& selected = settings->SelectedLocale();
    const std::optional<engine::Locale>& disabledIn = _onDisableLocale;
    // With no remembered locale the update is unconditional, so a derived class can reset
    // _onDisableLocale to force one. Disabled and enabled again in the same locale, the component
    // does nothing here.
    if (!disabledIn || !(*disabledIn == selected)) UpdateLocale(selected);
}

void LocalizedFromDBComponent::OnDisable() {
    _localeChanged.Disconnect();
    _onDisableLocale = SelectedLocale();
}

}  // namespace localization
