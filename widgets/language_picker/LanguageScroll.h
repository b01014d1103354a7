#pragma once
// The language strip of the settings screen: one flag per offered locale on a paging scroll, the
// selected locale's flag centred; bringing another flag to the centre selects its locale at once.
// Adding a locale to the localization settings and a flag to the asset table adds a flag here.

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "widgets/language_picker/LanguageScrollImage.h"
#include "ui/scrolls/FixedScrollRect.h"

namespace engine {
class LocalizationSettings;
}

namespace widgets {

class LanguageScroll final : public engine::ComponentT<LanguageScroll> {
public:
    // The template of one flag.
    engine::Ref<LanguageScrollImage> _imageTemplate{this, "_imageTemplate"};

    // Builds the strip, centres the selected locale's flag, then selects the locale of each flag that
    // the scroll brings to the centre. A flag that cannot load shows its placeholder; the strip is
    // connected all the same.
    engine::Task<void> Initialize();
    // One flag per offered locale, in the offered order: flag n is child n of the content.
    engine::Task<void> CreateFlags();
    // Centres the selected locale's flag without a glide.
    void ChangeLanguageToActual();
    // Selects the offered locale at the index; a bad index is logged and changes nothing.
    void SetLanguage(int index);

    // The package to follow; the current one when unset.
    void SetLocalizationSettings(std::shared_ptr<engine::LocalizationSettings> settings) {
        _settings = std::move(settings);
    }
    bool IsConnected() const { return _connection.IsConnected(); }
    engine::Handle<ui::FixedScrollRect> ScrollRect() const { return _scrollRect; }

    void Awake() override;

private:
    std::shared_ptr<engine::LocalizationSettings> Settings() const;
    static engine::Task<void> InitializeAsync(engine::Handle<LanguageScroll> self,
                                              std::shared_ptr<engine::LocalizationSettings> settings);
    static engine::Task<void> CreateFlagsAsync(engine::Handle<LanguageScroll> self,
                                               std::shared_ptr<engine::LocalizationSettings> settings);

    engine::Handle<ui::FixedScrollRect> _scrollRect{};
    std::shared_ptr<engine::LocalizationSettings> _settings{};
    engine::Connection _connection{};
};

}  // namespace widgets
