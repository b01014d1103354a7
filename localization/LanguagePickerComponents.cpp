#include "localization/LanguagePickerComponents.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "localization/LanguageScroll.h"
#include "localization/LanguageScrollImage.h"

namespace localization {

void RegisterLanguagePickerComponents(engine::ComponentRegistry& r) {
    r.Register<LanguageScrollImage>("LanguageScrollImage")
        .Field("flagImage", &LanguageScrollImage::flagImage)
        .Field("flagSprites", &LanguageScrollImage::flagSprites)
        .Field("canvasGroup", &LanguageScrollImage::canvasGroup)
        .Field("localeName", &LanguageScrollImage::localeName)
        .Field("placeholderSprite", &LanguageScrollImage::placeholderSprite);
    r.Register<LanguageScroll>("LanguageScroll").Field("_imageTemplate", &LanguageScroll::_imageTemplate);
}

}  // namespace localization
