/*
 * Loads one locale's flag asynchronously and fades in either a copy of it or the placeholder.
 * SetLocale resets the visible state at once and starts Load, which ends in Reveal unless the
 * object has gone or another locale was asked for meanwhile. The member _locale is thus both the
 * record of the latest request and the test by which a late result is dropped.
 */
#include "widgets/language_picker/LanguageScrollImage.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/KeepAlive.h"
#include "engine/tween/Tweens.h"
#include "widgets/images/SpriteCloner.h"

namespace widgets {

void LanguageScrollImage::Awake() {
    if (!imageSpriteController) imageSpriteController = gameObject().GetComponent<widgets::ImageSpriteController>();
    if (!canvasGroup) canvasGroup = gameObject().GetOrAddComponent<engine::CanvasGroup>();
    // Comes after the controller lookup, which it reads from, and takes the image's sprite before
    // a flag replaces it.
    if (!placeholderSprite && imageSpriteController) placeholderSprite = imageSpriteController->Sprite();
}

engine::Task<void> LanguageScrollImage::SetLocale(engine::Locale locale) {
    return SetLocale(engine::LocalizationSettings::TryCurrent(), std::move(locale));
}

engine::Task<void> LanguageScrollImage::SetLocale(std::shared_ptr<engine::LocalizationSettings> settings,
                                                  engine::Locale locale) {
    // Stored before Load starts, because Load compares its own locale with it: after requests for
    // A and then B it holds B, and A's result is discarded.
    _locale = locale;
    _showsFlag = false;
    // Hidden at once: a flag that has not loaded yet is invisible while the strip already pages.
    if (auto* group = canvasGroup.TryGet()) group->SetAlpha(0.f);
    if (auto* label = localeName.TryGet()) label->SetText(locale.name);
    return Load(engine::KeepAlive(*this), std::move(settings), std::move(locale));
}

engine::Task<void> LanguageScrollImage::Load(engine::Handle<LanguageScrollImage> self,
                                             std::shared_ptr<engine::LocalizationSettings> settings,
                                             engine::Locale locale) {
    std::shared_ptr<engine::Sprite> sprite;
    std::string failure;
    try {
        if (!settings) throw engine::InvalidOperation("The localization package has not been set up.");
        co_await settings->InitializationOperation();
        // The object may have gone during the wait above; access through the handle then throws
        // MissingReference, which ends the load without a log entry.
        sprite = co_await self->flagSprites->LoadSpriteAsync(*settings, locale);
        if (!sprite) failure = "no sprite";
    } catch (const engine::MissingReference&) {
        co_return;  // the strip went away meanwhile
    } catch (const std::exception& e) {
        failure = e.what();
    }
    LanguageScrollImage* image = self.TryGet();
    if (!image || !image->_locale.has_value() || !(*image->_locale == locale)) co_return;  // destroyed, or asked for another locale since
    if (failure.empty()) {
        // A copy that fails is handled like a failed load: the reason is logged and the
        // placeholder shown.
        try {
            image->Reveal(widgets::SpriteCloner::Clone(sprite), true);
            co_return;
        } catch (const std::exception& e) {
            failure = e.what();
        }
    }
    engine::Log::Error("The flag of the locale " + locale.code + " cannot be shown: " + failure);
    image->Reveal(image->placeholderSprite, false);
}

// Flag and placeholder share this fade from the zero alpha set in SetLocale, so a failed flag
// becomes visible too.
void LanguageScrollImage::Reveal(std::shared_ptr<engine::Sprite> sprite, bool isFlag) {
    _showsFlag = isFlag;
    if (auto* controller = imageSpriteController.TryGet()) controller->SetSprite(std::move(sprite));
    if (canvasGroup) engine::Tweens::Fade(canvasGroup, 1.f, FadeInSeconds);
}

void LanguageScrollImage::OnPointerClick(engine::PointerEventData&) {
    _tapped.Invoke();
}

}  // namespace widgets
