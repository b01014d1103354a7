#pragma once
#include "engine/di/MonoInstaller.h"
#include "engine/scene/ReferenceRemap.h"
#include "screens/category_addon_list/CategoryAddonListScreenView.h"
#include "screens/category_addon_list/CategoryCardView.h"

namespace screens {

// Registers the category list like the other list screens, and the factory of its category cards.
class CategoryAddonListScreenInstaller final
    : public engine::ComponentT<CategoryAddonListScreenInstaller, engine::MonoInstaller> {
public:
    engine::Handle<CategoryAddonListScreenView> categoryAddonListScreenView;
    engine::Handle<CategoryCardView> categoryCardView;

    void InstallBindings(engine::Container& container) override;
    void RemapReferences(const engine::ReferenceRemap& remap) override {
        remap(categoryAddonListScreenView);
        remap(categoryCardView);
    }
};

}  // namespace screens
