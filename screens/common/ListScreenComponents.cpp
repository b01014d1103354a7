/*
 * Gives the component registry the names under which scene files can store the list screens'
 * views, the category card and the installers. The shared base view goes in first with the back
 * button and the scroll; the three screen views name it as their parent and list only what they
 * add.
 */
#include "screens/common/ListScreenComponents.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "screens/addon_list/AddonListScreenInstaller.h"
#include "screens/category_addon_list/CategoryAddonListScreenInstaller.h"
#include "screens/favorite_addons/FavoriteAddonsScreenInstaller.h"

namespace screens {

void RegisterListScreenComponents(engine::ComponentRegistry& r) {
    // The widgets are found by their names; a reference may be given instead.
    r.Register<AddonCardsScreenView>("AddonCardsScreenView")
        .Inherits("BaseScreenView")
        .Field("backButton", &AddonCardsScreenView::backButton)
        .Field("AddonsScrollRect", &AddonCardsScreenView::AddonsScrollRect);
    // No field of its own: the back button and the scroll are on the parent's entry.
    r.Register<AddonListScreenView>("AddonListScreenView").Inherits("AddonCardsScreenView");
    r.Register<FavoriteAddonsScreenView>("FavoriteAddonsScreenView")
        .Inherits("AddonCardsScreenView")
        .Field("noFavoritesText", &FavoriteAddonsScreenView::noFavoritesText);
    r.Register<CategoryAddonListScreenView>("CategoryAddonListScreenView")
        .Inherits("AddonCardsScreenView")
        .Field("CategoryCardViewParent", &CategoryAddonListScreenView::CategoryCardViewParent);
    // The card is not a screen view, so it names no parent and lists its widgets directly.
    r.Register<CategoryCardView>("CategoryCardView")
        .Field("openCategoryButton", &CategoryCardView::openCategoryButton)
        .Field("previewDBImageLoader", &CategoryCardView::previewDBImageLoader)
        .Field("previewImage", &CategoryCardView::previewImage)
        .Field("categoryNameText", &CategoryCardView::categoryNameText)
        .Field("SwitchButton", &CategoryCardView::SwitchButton);
    r.Register<AddonListScreenInstaller>("AddonListScreenInstaller")
        .Field("addonListScreenView", &AddonListScreenInstaller::addonListScreenView);
    r.Register<FavoriteAddonsScreenInstaller>("FavoriteAddonsScreenInstaller")
        .Field("favoriteAddonsScreenView", &FavoriteAddonsScreenInstaller::favoriteAddonsScreenView);
    // Takes two templates, the screen's view and the category card, where the other two installers
    // take one.
    r.Register<CategoryAddonListScreenInstaller>("CategoryAddonListScreenInstaller")
        .Field("categoryAddonListScreenView", &CategoryAddonListScreenInstaller::categoryAddonListScreenView)
        .Field("categoryCardView", &CategoryAddonListScreenInstaller::categoryCardView);
}

}  // namespace screens
