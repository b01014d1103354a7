#pragma once
// The row of category cards above the add-on cards of the selected category.

#include "engine/scene/Field.h"
#include "engine/scene/GameObject.h"
#include "screens/common/AddonCardsScreenView.h"

namespace screens {

class CategoryAddonListScreenView final
    : public engine::ComponentT<CategoryAddonListScreenView, AddonCardsScreenView> {
public:
    // Where the category cards go.
    engine::Widget<engine::GameObject> CategoryCardViewParent{this, "CategoryCardViewParent"};
};

}  // namespace screens
