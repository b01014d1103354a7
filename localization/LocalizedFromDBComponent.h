#pragma once
// The base of every element that shows a catalogue text by its localization row. It follows the
// selected locale while enabled; a disabled one keeps what it shows and catches up when enabled
// again, only if the locale changed meanwhile. The first enable always updates.

#include <optional>

#include "engine/core/Event.h"
#include "engine/localization/Locale.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"

namespace localization {

class LocalizedFromDBComponent : public engine::Component {
public:

    // -1: nothing to show.
    virtual int LocalizationId() const { return _localizationId; }
    virtual void SetLocalizationId(int localizationId) { _localizationId = localizationId; }

    void OnEnable() override;
    void OnDisable() override;

    // Shows the text of LocalizationId in the locale.
    virtual void UpdateLocale(const engine::Locale& locale) = 0;

protected:
    // The selected locale of the app's localization package; none when it is not set up.
    static std::optional<engine::Locale> SelectedLocale();

    // A copy takes the row to show, not the remembered locale or the subscription.
    int _localizationId = -1;
    std::optional<engine::Locale> _onDisableLocale{};

private:
    engine::Connection _localeChanged{};
};

}  // namespace localization
