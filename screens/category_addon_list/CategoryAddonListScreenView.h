#pragma once
// The row of category cards above the add-on cards of the selected category.

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "screens/common/AddonCardsScreenView.h"

namespace screens {

class CategoryAddonListScreenView final
    : public engine::ComponentT<CategoryAddonListScreenView, AddonCardsScreenView> {
public:
    CategoryAddonListScreenView() = default;
    CategoryAddonListScreenView(const CategoryAddonListScreenView& other)
        : engine::ComponentT<CategoryAddonListScreenView, AddonCardsScreenView>(other),
          CategoryCardViewParent(other.CategoryCardViewParent) {}

    // Where the category cards go; found by name when unset.
    engine::Handle<engine::GameObject> CategoryCardViewParent;

    void Awake() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;
};

}  // namespace screens
