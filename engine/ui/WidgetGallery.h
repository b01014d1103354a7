#pragma once
// A page that shows every widget kind in the app's style: buttons, toggles, a slider, a card with
// an icon and texts, progress fills (horizontal, vertical, radial, rotated), rich text with a link,
// text alignment, a nested horizontal scroll, a faded canvas group, a search field, and a vertical scroll around it
// all. It is the preview that the golden screenshot checks, and what automation scripts drive.
// Named widgets: galleryScroll, galleryButton, cancelButton, soundToggle, agreeToggle, volumeSlider,
// favoriteToggle, chipsScroll, termsText, progressFill, spinner, statusText, galleryInputField, inputEcho.
//
// The page is the template content/templates/gallery/WidgetGallery.json; its panels, knobs and icons
// are the style sheet's own sprites ("style:panel/card", StyleSheet::SpriteFor).

#include <memory>

#include "engine/assets/AssetCatalogue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace engine {

class Scene;

class WidgetGallery {
public:
    static constexpr const char* TemplateKey = "templates/gallery/WidgetGallery";

    // Loads the gallery as a root canvas of the scene, with the app's style sheet ("style/style.json"
    // of the catalogue) at the density of the scene's screen against the 1080-unit reference width;
    // also makes the sheet's font the default one. The install button and the text field report
    // into the texts below them.
    static Handle<GameObject> BuildFromContent(Scene& scene, std::shared_ptr<AssetCatalogue> catalogue);
};

}  // namespace engine
