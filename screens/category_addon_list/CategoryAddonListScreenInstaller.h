#pragma once
#include "engine/di/MonoInstaller.h"
#include "engine/scene/Field.h"
#include "screens/category_addon_list/CategoryAddonListScreenView.h"
#include "screens/category_addon_list/CategoryCardView.h"

namespace engine {
class ComponentRegistry;
}

namespace screens {

// Registers the category list like the other list screens, and the factory of its category cards.
class CategoryAddonListScreenInstaller final
    : public engine::ComponentT<CategoryAddonListScreenInstaller, engine::MonoInstaller> {
public:
    engine::Ref<CategoryAddonListScreenView> categoryAddonListScreenView{this, "categoryAddonListScreenView"};
    engine::Ref<CategoryCardView> categoryCardView{this, "categoryCardView"};

    void InstallBindings(engine::Container& container) override;
};

// Makes the category list's view, its category card and its installer known to scene files.
void RegisterCategoryAddonListScreenComponents(engine::ComponentRegistry& registry);

}  // namespace screens
