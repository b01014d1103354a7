#include "widgets/addon_cards/AddonCardComponents.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "widgets/addon_cards/AddonScrollRectCardView.h"
#include "widgets/addon_cards/AddonsScrollRect.h"

namespace widgets {

void RegisterAddonCardComponents(engine::ComponentRegistry& registry) {
    // The card's widgets are found by their names; a reference may be given instead.
    registry.Register<AddonScrollRectCardView>("AddonScrollRectCardView")
        .Field("openAddonButton", &AddonScrollRectCardView::openAddonButton)
        .Field("previewDBImageLoader", &AddonScrollRectCardView::previewDBImageLoader)
        .Field("previewImage", &AddonScrollRectCardView::previewImage)
        .Field("isFavoriteToggle", &AddonScrollRectCardView::isFavoriteToggle)
        .Field("addonNameText", &AddonScrollRectCardView::addonNameText);
    registry.Register<AddonsScrollRect>("AddonsScrollRect")
        .Field("adCardTemplate", &AddonsScrollRect::adCardTemplate)
        .Field("cardTemplateParent", &AddonsScrollRect::cardTemplateParent)
        .Field("cardsPerFrame", &AddonsScrollRect::cardsPerFrame)
        .Field("previewMarginScreens", &AddonsScrollRect::previewMarginScreens);
}

}  // namespace widgets
