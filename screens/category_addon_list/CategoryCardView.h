#pragma once
// One category card of the category row: its icon, its name in the selected language, and whether
// it is the selected category. A category without an icon keeps the placeholder.

#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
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
    // Found by name under the card when unset.
    engine::Widget<engine::Button> openCategoryButton{this, "openCategoryButton"};
    engine::Widget<widgets::DBImageLoader> previewDBImageLoader{this, "previewDBImageLoader"};
    engine::Widget<engine::Image> previewImage{this, "previewImage"};
    engine::Widget<localization::LocalizedLabelFromDB> categoryNameText{this, "categoryNameText"};
    // Set in the template (the card's own switch look).
    engine::Ref<ui::SwitchButton> SwitchButton{this, "SwitchButton"};
    int CategoryID{-1};

    engine::Task<void> Initialize(CategoryCardDto cardDto);
    void SetupEventListeners(std::function<void(int)> onSelectCategoryButtonClicked);
    void Dispose();

private:
    void BindWidgets();

    std::optional<CategoryCardDto> _cardDto{};
    engine::Connection _open{};
};

}  // namespace screens
