#pragma once
// A page that shows every widget kind in the app's style: buttons, toggles, a slider, a card with
// an icon and texts, progress fills (horizontal, vertical, radial, rotated), rich text with a link,
// text alignment, a nested horizontal scroll, a faded canvas group, a search field, and a vertical scroll around it
// all. It is the preview that the golden screenshot checks, and what automation scripts drive.
// Named widgets: galleryScroll, galleryButton, cancelButton, soundToggle, agreeToggle, volumeSlider,
// favoriteToggle, chipsScroll, termsText, progressFill, spinner, statusText.

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/StyleSheet.h"

namespace engine {

class Scene;

class WidgetGallery {
public:
    // Builds the gallery as a root canvas of the scene.
    static Handle<GameObject> Build(Scene& scene, const StyleSheet& style);
    // The same with the app's style sheet ("style/style.json" of the catalogue) at the density of the
    // scene's screen against the 1080-unit reference width; also makes its font the default one.
    static Handle<GameObject> BuildFromContent(Scene& scene, std::shared_ptr<AssetCatalogue> catalogue);
};

}  // namespace engine
