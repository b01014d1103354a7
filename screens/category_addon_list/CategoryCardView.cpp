#include "screens/category_addon_list/CategoryCardView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Field.h"
#include "engine/scene/KeepAlive.h"

namespace screens {

// Cards are made and filled under the screen's view while it is hidden, before their objects wake:
// the widgets are bound on first use.
void CategoryCardView::BindWidgets() {
    for (engine::FieldRef field : fields()) field.Bind(*this);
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
    _open = openCategoryButton->onClick().Subscribe(
        [self = engine::KeepAlive(*this), select = std::move(onSelectCategoryButtonClicked)] {
            if (CategoryCardView* card = self.TryGet(); card && card->_cardDto)
                select(card->_cardDto->CategoryID);
        });
}

void CategoryCardView::Dispose() {
    _open.Disconnect();
}

}  // namespace screens
