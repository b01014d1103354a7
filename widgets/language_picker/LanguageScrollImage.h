#pragma once
// One flag of the language strip: shows the flag asset of its own locale (not of the selected one),
// hidden until the sprite is there and then faded in. It shows a copy of the sprite with a texture of
// its own, which outlives the asset. A flag whose asset cannot be loaded shows the placeholder instead,
// so the strip keeps every language choosable.

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/localization/Locale.h"
#include "engine/localization/LocalizedAssetReference.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "widgets/images/ImageSpriteController.h"
#include "engine/ui/Text.h"

namespace engine {
class LocalizationSettings;
}

namespace widgets {

class LanguageScrollImage final : public engine::ComponentT<LanguageScrollImage>, public engine::IPointerClickHandler {
public:
    static constexpr double FadeInSeconds = 0.25;

    // Holds the flag's sprite; the one on the same object when unset.
    engine::Ref<widgets::ImageSpriteController> imageSpriteController{this, "imageSpriteController"};
    // The asset table entry whose asset in each locale is that locale's flag.
    engine::Value<engine::LocalizedAssetReference> flagSprites{this, "flagSprites"};
    // Fades the flag in; the CanvasGroup on the same object when unset.
    engine::Ref<engine::CanvasGroup> canvasGroup{this, "canvasGroup"};
    // Optional: the locale's own name ("Русский") under the flag.
    engine::Ref<engine::Text> localeName{this, "localeName"};
    // Shown when the flag's asset cannot be loaded; the image's own sprite when unset.
    engine::Asset<engine::Sprite> placeholderSprite{this, "placeholderSprite"};

    // Shows the flag of the locale. Never fails: a missing flag is logged and shows the placeholder.
    engine::Task<void> SetLocale(engine::Locale locale);
    engine::Task<void> SetLocale(std::shared_ptr<engine::LocalizationSettings> settings, engine::Locale locale);

    const std::optional<engine::Locale>& locale() const { return _locale; }
    // Whether the flag's own asset is shown (false while loading and for the placeholder).
    bool ShowsFlag() const { return _showsFlag; }

    // Raised by a tap on the flag (not by a drag across it).
    engine::Event<>& OnTapped() { return _tapped; }
    void OnPointerClick(engine::PointerEventData& eventData) override;

    void Awake() override;

private:
    static engine::Task<void> Load(engine::Handle<LanguageScrollImage> self,
                                   std::shared_ptr<engine::LocalizationSettings> settings, engine::Locale locale);
    void Reveal(std::shared_ptr<engine::Sprite> sprite, bool isFlag);

    std::optional<engine::Locale> _locale{};
    bool _showsFlag{false};
    engine::Event<> _tapped{};
};

}  // namespace widgets
