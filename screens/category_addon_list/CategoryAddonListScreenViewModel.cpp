#include "screens/category_addon_list/CategoryAddonListScreenViewModel.h"

#include "engine/core/Errors.h"

namespace screens {

CategoryAddonListScreenViewModel::CategoryAddonListScreenViewModel(
    std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
    std::shared_ptr<CategoryAddonListScreenModel> screenModel, engine::Handle<CategoryAddonListScreenView> screenView,
    std::shared_ptr<CategoryCardViewFactory> categoryCardFactory, std::shared_ptr<ui::IAdsFacade> ads)
    : AddonCardsScreenViewModel(std::move(screenStateMachine), std::move(ads),
                                frame::ScreenViewModelMap::CategoryAddonList),
      _screenModel(std::move(screenModel)),
      _screenView(std::move(screenView)),
      _categoryCardFactory(std::move(categoryCardFactory)) {
    if (!_screenModel || !_categoryCardFactory)
        throw engine::ArgumentError("The category list needs its model and its card factory.");
}

engine::Task<void> CategoryAddonListScreenViewModel::Enter(std::any) {
    return EnterAsync(std::static_pointer_cast<CategoryAddonListScreenViewModel>(shared_from_this()));
}

engine::Task<void> CategoryAddonListScreenViewModel::EnterAsync(std::shared_ptr<CategoryAddonListScreenViewModel> self) {
    auto& view = *self->_screenView;
    view.HideInstantly();
    view.SetupEventListeners(self->Handler(&CategoryAddonListScreenViewModel::OnBackButtonClicked),
                             self->Handler(&CategoryAddonListScreenViewModel::OnOpenAddonButtonClicked));
    auto categories = self->SpawnAndInitializeCategoriesCards({});
    co_await std::move(categories);
    self->_currentCategoryID = 1;
    self->OnSelectCategoryButtonClicked(1);
    co_await self->_screenView->Show();
    co_await self->WaitForLeave();
}

engine::Task<void> CategoryAddonListScreenViewModel::SpawnAndInitializeCategoriesCards(engine::CancellationToken) {
    return SpawnCategories(std::static_pointer_cast<CategoryAddonListScreenViewModel>(shared_from_this()));
}

engine::Task<void> CategoryAddonListScreenViewModel::SpawnCategories(
    std::shared_ptr<CategoryAddonListScreenViewModel> self) {
    auto read = self->_screenModel->GetCategoryCardsData({});
    std::vector<CategoryCardDto> records = co_await std::move(read);
    engine::GameObject& parent = *self->_screenView->CategoryCardViewParent;
    for (CategoryCardDto& record : records) {
        engine::Handle<CategoryCardView> card = self->_categoryCardFactory->Create(parent);
        card->gameObject().SetActive(true);
        card->Initialize(std::move(record)).Forget();
        card->SetupEventListeners(self->Handler(&CategoryAddonListScreenViewModel::OnSelectCategoryButtonClicked));
        self->_categoryCardViews.push_back(card);
    }
}

void CategoryAddonListScreenViewModel::OnSelectCategoryButtonClicked(int selectedCategoryId) {
    _currentCategoryID = selectedCategoryId;
    for (const auto& card : _categoryCardViews)
        if (CategoryCardView* alive = card.TryGet(); alive && alive->SwitchButton)
            alive->SwitchButton->Switch(alive->CategoryID == _currentCategoryID);
    UpdateAddonCards({});
}

void CategoryAddonListScreenViewModel::UpdateAddonCards(engine::CancellationToken) {
    Update(std::static_pointer_cast<CategoryAddonListScreenViewModel>(shared_from_this()), _currentCategoryID).Forget();
}

engine::Task<void> CategoryAddonListScreenViewModel::Update(std::shared_ptr<CategoryAddonListScreenViewModel> self,
                                                            int categoryId) {
    auto read = self->_screenModel->GetAddonsIdFromDB(categoryId, {});
    std::vector<int> ids = co_await std::move(read);
    // A later selection's ids may have come first: only the selected category fills the list.
    if (categoryId != self->_currentCategoryID || self->IsLeaving()) co_return;
    if (auto* view = self->_screenView.TryGet()) view->AddonsScrollRect->SpawnAndInitializeCards(std::move(ids), {});
}

engine::Task<void> CategoryAddonListScreenViewModel::Exit() {
    return _screenView->Hide();
}

void CategoryAddonListScreenViewModel::Dispose() {
    for (const auto& card : _categoryCardViews)
        if (CategoryCardView* alive = card.TryGet()) alive->Dispose();
    _categoryCardViews.clear();
    if (_screenView) _screenView->Dispose();
}

}  // namespace screens
