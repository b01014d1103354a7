/*
 * Finds the parent object of the category cards by name when none is set, after the base view has
 * woken, and remaps that reference together with the base's.
 */
#include "screens/category_addon_list/CategoryAddonListScreenView.h"

#include "engine/core/Errors.h"

namespace screens {

void CategoryAddonListScreenView::Awake() {
    AddonCardsScreenView::Awake();
    if (!CategoryCardViewParent) {
        engine::GameObject* parent = gameObject().Find("CategoryCardViewParent");
        // Fails at wake, before the view-model dereferences the parent to spawn cards.
        if (!parent)
            throw engine::MissingReference("The category list view has no CategoryCardViewParent object.");
        CategoryCardViewParent = parent;
    }
}

void CategoryAddonListScreenView::RemapReferences(const engine::ReferenceRemap& remap) {
    AddonCardsScreenView::RemapReferences(remap);
    remap(CategoryCardViewParent);
}

}  // namespace screens
