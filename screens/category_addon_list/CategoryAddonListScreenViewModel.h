/*
 * Joins the category model, the card factory and the view behind one selection path, used by both
 * the entry and the card taps. The selected id and the spawned card handles are the state its
 * methods share. The coroutines are static and take a shared pointer to the view-model, which
 * keeps it alive across their waits.
 */
#pragma once
// Browsing by category: the category cards are in place before the view shows; category 1 is
// selected first; selecting a category marks its card and refills the add-on cards with its add-ons.

#include <any>
#include <memory>
#include <vector>

#include "engine/di/Dependencies.h"
#include "engine/scene/Handle.h"
#include "screens/category_addon_list/CategoryAddonListScreenModel.h"
#include "screens/category_addon_list/CategoryAddonListScreenView.h"
#include "screens/category_addon_list/CategoryCardView.h"
#include "screens/category_addon_list/CategoryCardViewFactory.h"
#include "screens/common/AddonCardsScreenViewModel.h"

namespace screens {

// The second template argument is also what the base hands to the add-on page as the screen to
// return to.
class CategoryAddonListScreenViewModel final
    : public AddonCardsScreenViewModel<CategoryAddonListScreenView, frame::ScreenViewModelMap::CategoryAddonList> {
public:
    using Inject = engine::Dependencies<std::shared_ptr<frame::IScreenStateMachine>,
                                        std::shared_ptr<CategoryAddonListScreenModel>,
                                        engine::Handle<CategoryAddonListScreenView>,
                                        std::shared_ptr<CategoryCardViewFactory>, std::shared_ptr<ads::IAdsFacade>>;
    // Throws ArgumentError when the model or the card factory is null.
    CategoryAddonListScreenViewModel(std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
                                     std::shared_ptr<CategoryAddonListScreenModel> screenModel,
                                     engine::Handle<CategoryAddonListScreenView> screenView,
                                     std::shared_ptr<CategoryCardViewFactory> categoryCardFactory,
                                     std::shared_ptr<ads::IAdsFacade> ads);

    void Dispose() override;

    // Appends to the cards already held without clearing them, so a second call would add a second
    // set.
    engine::Task<void> SpawnAndInitializeCategoriesCards(engine::CancellationToken token);
    // Choosing the category that is already selected reads and fills again; there is no early
    // return.
    void OnSelectCategoryButtonClicked(int selectedCategoryId);
    void UpdateAddonCards(engine::CancellationToken token);

    // Changes as soon as a category is chosen, so it can run ahead of the add-on cards on show.
    int CurrentCategoryID() const { return _currentCategoryID; }
    // A handle may outlive its card, so check it with TryGet() before use.
    const std::vector<engine::Handle<CategoryCardView>>& CategoryCards() const { return _categoryCardViews; }

protected:
    engine::Task<void> OnEnter() override;

private:
    static engine::Task<void> SpawnCategories(std::shared_ptr<CategoryAddonListScreenViewModel> self);
    // categoryId is the selection at the time of the call, kept by value to compare with the
    // current one after the read.
    static engine::Task<void> Update(std::shared_ptr<CategoryAddonListScreenViewModel> self, int categoryId,
                                     engine::CancellationToken token);

    std::shared_ptr<CategoryAddonListScreenModel> _screenModel;
    std::shared_ptr<CategoryCardViewFactory> _categoryCardFactory;
    std::vector<engine::Handle<CategoryCardView>> _categoryCardViews;
    int _currentCategoryID = 1;
};

}  // namespace screens
