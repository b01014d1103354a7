#include "localization/LocalizedFromDBComponent.h"

#include "engine/core/Log.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/scene/GameObject.h"

namespace localization {

LocalizedFromDBComponent::~LocalizedFromDBComponent() {
    Unsubscribe();
}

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
    Unsubscribe();
    _subscribedTo = settings;
    _subscription = settings->OnSelectedLocaleChanged().Subscribe(
        [self = engine::Handle<LocalizedFromDBComponent>(this)](const engine::Locale& locale) {
            if (LocalizedFromDBComponent* component = self.TryGet(); component && component->isActiveAndEnabled())
                component->UpdateLocale(locale);
        });
    const engine::Locale& selected = settings->SelectedLocale();
    if (!_onDisableLocale || !(*_onDisableLocale == selected)) UpdateLocale(selected);
}

void LocalizedFromDBComponent::OnDisable() {
    Unsubscribe();
    _onDisableLocale = SelectedLocale();
}

void LocalizedFromDBComponent::Unsubscribe() {
    if (auto settings = _subscribedTo.lock()) settings->OnSelectedLocaleChanged().Unsubscribe(_subscription);
    _subscribedTo.reset();
    _subscription = 0;
}

}  // namespace localization
