/*
 * Runs the category list from entry to disposal. Entry reads the category data, spawns a card for
 * each record and then selects category 1 through the same method a card tap uses. A selection
 * stores its id, marks the matching card and starts a read of that category's add-on ids, which
 * fill the scroll when they arrive. Reads can overlap, so the stored id decides which result may
 * be shown.
 */
#include "screens/category_addon_list/CategoryAddonListScreenViewModel.h"

#include "engine/core/Errors.h"
#include "engine/scene/KeepAlive.h"

namespace screens {

CategoryAddonListScreenViewModel::CategoryAddonListScreenViewModel(
    std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
    std::shared_ptr<CategoryAddonListScreenModel> screenModel, engine::Handle<CategoryAddonListScreenView> screenView,
    std::shared_ptr<CategoryCardViewFactory> categoryCardFactory, std::shared_ptr<ads::IAdsFacade> ads)
    : AddonCardsScreenViewModel(std::move(screenStateMachine), std::move(screenView), std::move(ads)),
      _screenModel(std::move(screenModel)),
      _categoryCardFactory(std::move(categoryCardFactory)) {
    // Checked after the moves, on the members: the parameters are already empty by then.
    if (!_screenModel || !_categoryCardFactory)
        throw engine::ArgumentError("The category list needs its model and its card factory.");
}

engine::Task<void> CategoryAddonListScreenViewModel::OnEnter() {
    auto self = engine::KeepAlive(*this);
    ListenToView();
    // The category cards are in place before the view shows; the add-on cards follow.
    auto categories = SpawnAndInitializeCategoriesCards(Token());
    co_await std::move(categories);
    // Selecting has to follow the spawn, because it walks the spawned cards to mark one; before it
    // there would be nothing to mark.
    self->_currentCategoryID = 1;
    self->OnSelectCategoryButtonClicked(1);
}

engine::Task<void> CategoryAddonListScreenViewModel::SpawnAndInitializeCategoriesCards(engine::CancellationToken) {
    return SpawnCategories(engine::KeepAlive(*this));
}

engine::Task<void> CategoryAddonListScreenViewModel::SpawnCategories(
    std::shared_ptr<CategoryAddonListScreenViewModel> self) {
    auto read = self->_screenModel->GetCategoryCardsData({});
    std::vector<CategoryCardDto> records = co_await std::move(read);
    engine::GameObject& parent = *self->view().CategoryCardViewParent;
    for (CategoryCardDto& record : records) {
        engine::Handle<CategoryCardView> card = self->_categoryCardFactory->Create(parent);
        card->gameObject().SetActive(true);
        // Not awaited, so a slow icon does not hold up the screen. The card sets its id and name
        // before its first wait, so the selection that follows can already compare ids.
        card->Initialize(std::move(record)).Forget();
        card->SetupEventListeners(self->Handler(&CategoryAddonListScreenViewModel::OnSelectCategoryButtonClicked));
        self->_categoryCardViews.push_back(card);
    }
}

// The id is stored before the read starts, as Update compares against it. With cards 1, 2 and 3,
// choosing 2 switches card 2 on and the other two off.
void CategoryAddonListScreenViewModel::OnSelectCategoryButtonClicked(int selectedCategoryId) {
    _currentCategoryID = selectedCategoryId;
    for (const auto& card : _categoryCardViews)
        if (CategoryCardView* alive = card.TryGet(); alive && alive->SwitchButton)
            alive->SwitchButton->Switch(alive->CategoryID == _currentCategoryID);
    UpdateAddonCards({});
}

void CategoryAddonListScreenViewModel::UpdateAddonCards(engine::CancellationToken) {
    Update(engine::KeepAlive(*this), _currentCategoryID, Token()).Forget();
}

// Tap 2, then 3: if the ids of 2 arrive last, categoryId is 2 while the current id is 3, and they
// are dropped.
engine::Task<void> CategoryAddonListScreenViewModel::Update(std::shared_ptr<CategoryAddonListScreenViewModel> self,
                                                            int categoryId, engine::CancellationToken token) {
    auto read = self->_screenModel->GetAddonsIdFromDB(categoryId, token);
    std::vector<int> ids = co_await std::move(read);
    // A later selection's ids may have come first: only the selected category fills the list.
    if (categoryId != self->_currentCategoryID || token.IsCancellationRequested() || !self->viewHandle()) co_return;
    self->view().AddonsScrollRect->SpawnAndInitializeCards(std::move(ids), token);
}

// The cards' click subscriptions are cut while their handles are still held; clearing the vector
// first would leave none to reach.
void CategoryAddonListScreenViewModel::Dispose() {
    for (const auto& card : _categoryCardViews)
        if (CategoryCardView* alive = card.TryGet()) alive->Dispose();
    _categoryCardViews.clear();
    AddonCardsScreenViewModel::Dispose();
}

}  // namespace screens
