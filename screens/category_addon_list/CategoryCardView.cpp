#include "screens/category_addon_list/CategoryCardView.h"

#include "engine/scene/GameObject.h"
#include "ui/popups/WidgetField.h"

namespace screens {

void CategoryCardView::Awake() {
    BindWidgets();
}

// Also on first use: cards are made and filled under the screen's view before it is shown.
void CategoryCardView::BindWidgets() {
    const engine::GameObject& root = gameObject();
    ui::BindWidgetField(openCategoryButton, root, "openCategoryButton");
    ui::BindWidgetField(previewDBImageLoader, root, "previewDBImageLoader");
    ui::BindWidgetField(previewImage, root, "previewImage");
    ui::BindWidgetField(categoryNameText, root, "categoryNameText");
    if (!SwitchButton) SwitchButton = root.GetComponent<ui::SwitchButton>();
    if (!SwitchButton) ui::BindWidgetField(SwitchButton, root, "SwitchButton");
}

void CategoryCardView::RemapReferences(const engine::ReferenceRemap& remap) {
    remap(openCategoryButton);
    remap(previewDBImageLoader);
    remap(previewImage);
    remap(categoryNameText);
    remap(SwitchButton);
}

engine::Task<void> CategoryCardView::Initialize(CategoryCardDto cardDto) {
    BindWidgets();
    // Set before anything is awaited: the caller sees the card's category at once.
    CategoryID = cardDto.CategoryID;
    _cardDto = cardDto;
    categoryNameText->SetLocalizationId(cardDto.CategoryNameLocalizationId);
    if (cardDto.PreviewImageKey.empty()) co_return;  // no icon: the placeholder stays
    auto load = previewDBImageLoader->Load(cardDto.PreviewImageKey);
    co_await std::move(load);
}

void CategoryCardView::SetupEventListeners(std::function<void(int)> onSelectCategoryButtonClicked) {
    BindWidgets();
    Dispose();
    _openListener = openCategoryButton->onClick().AddListener(
        [self = engine::Handle<CategoryCardView>(this), select = std::move(onSelectCategoryButtonClicked)] {
            if (CategoryCardView* card = self.TryGet(); card && card->_cardDto) select(card->_cardDto->CategoryID);
        });
}

void CategoryCardView::Dispose() {
    if (_openListener && openCategoryButton) openCategoryButton->onClick().RemoveListener(_openListener);
    _openListener = 0;
}

}  // namespace screens
