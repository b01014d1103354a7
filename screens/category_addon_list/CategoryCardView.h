#pragma once
// One category card of the category row: its icon, its name in the selected language, and whether
// it is the selected category. A category without an icon keeps the placeholder.

#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "localization/LocalizedLabelFromDB.h"
#include "screens/category_addon_list/CategoryCardDto.h"
#include "ui/sound/SwitchButton.h"
#include "widgets/images/DBImageLoader.h"

namespace screens {

class CategoryCardView final : public engine::ComponentT<CategoryCardView> {
public:
    CategoryCardView() = default;
    CategoryCardView(const CategoryCardView& other)
        : engine::ComponentT<CategoryCardView>(other),
          openCategoryButton(other.openCategoryButton),
          previewDBImageLoader(other.previewDBImageLoader),
          previewImage(other.previewImage),
          categoryNameText(other.categoryNameText),
          SwitchButton(other.SwitchButton) {}

    // Found by name under the card when unset.
    engine::Handle<engine::Button> openCategoryButton;
    engine::Handle<widgets::DBImageLoader> previewDBImageLoader;
    engine::Handle<engine::Image> previewImage;
    engine::Handle<localization::LocalizedLabelFromDB> categoryNameText;
    engine::Handle<ui::SwitchButton> SwitchButton;
    int CategoryID = -1;

    engine::Task<void> Initialize(CategoryCardDto cardDto);
    void SetupEventListeners(std::function<void(int)> onSelectCategoryButtonClicked);
    void Dispose();

    void Awake() override;
    void OnDestroy() override { Dispose(); }
    void RemapReferences(const engine::ReferenceRemap& remap) override;

private:
    void BindWidgets();

    std::optional<CategoryCardDto> _cardDto;
    engine::SubscriptionId _openListener = 0;
};

}  // namespace screens
