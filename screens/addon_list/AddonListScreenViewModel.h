#pragma once
// The add-on list: the view shows at once with an empty list, and the cards follow as the ids and the
// cards' data come from the catalogue. Typing in the search field refills the list after a short pause
// with the add-ons that match (names before descriptions), the version filter narrows it to the
// add-ons of a game version, the sort button puts the cards (all of them or the matches) in another
// order, and all three are kept while an add-on's page is open, with the place the list was scrolled
// to, and cleared when the list is left for the main menu.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "catalogue_store/DataBaseCommandExecutorsProvider.h"
#include "engine/di/Dependencies.h"
#include "engine/scene/Handle.h"
#include "screens/addon_list/AddonListScreenModel.h"
#include "screens/addon_list/AddonListScreenView.h"
#include "screens/common/AddonCardsScreenViewModel.h"
#include "search/AddonListSearchState.h"
#include "search/SearchAsYouType.h"

namespace screens {

class AddonListScreenViewModel final
    : public AddonCardsScreenViewModel<AddonListScreenView, frame::ScreenViewModelMap::AddonList> {
public:
    using Inject = engine::Dependencies<std::shared_ptr<frame::IScreenStateMachine>,
                                        std::shared_ptr<AddonListScreenModel>,
                                        engine::Handle<AddonListScreenView>, std::shared_ptr<ads::IAdsFacade>,
                                        std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider>,
                                        std::shared_ptr<search::AddonListSearchState>>;
    AddonListScreenViewModel(std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
                             std::shared_ptr<AddonListScreenModel> screenModel,
                             engine::Handle<AddonListScreenView> screenView,
                             std::shared_ptr<ads::IAdsFacade> ads,
                             std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider,
                             std::shared_ptr<search::AddonListSearchState> search);

    // Fills the list with every add-on (or, while a search is kept, with its matches); runs on by itself.
    void UpdateAddonCards(engine::CancellationToken token);

    void OnSearchTextChanged(const std::string& text);
    void OnVersionFilterClicked();
    void OnVersionChosen(int option);
    void OnClearSearchClicked();
    void OnSortClicked();
    void OnSortChosen(int option);
    void NativeExit() override;
    void Dispose() override;

protected:
    engine::Task<void> OnEnter() override;
    void OnLeavingForMainMenu() override;
    void OnLeavingForAddonPage() override;

private:
    static engine::Task<void> Update(std::shared_ptr<AddonListScreenViewModel> self,
                                     engine::CancellationToken token);
    static engine::Task<void> OpenVersions(std::shared_ptr<AddonListScreenViewModel> self);
    void ShowResult(const std::vector<int>& ids);
    // Puts the ids in the kept order, then fills the list with them, unless a newer fill came first.
    static engine::Task<void> Show(std::shared_ptr<AddonListScreenViewModel> self, std::vector<int> ids,
                                   engine::CancellationToken token);
    void ShowFilterOnButton();
    std::string Locale() const;
    search::AddonSearch* Search();

    std::shared_ptr<AddonListScreenModel> _screenModel;
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> _provider;
    std::shared_ptr<search::AddonListSearchState> _state;
    std::shared_ptr<search::SearchAsYouType> _typing;
    std::vector<search::VersionFilter> _options;
    // Counts the fills asked for: a sort that ends after a newer fill was asked for is dropped.
    unsigned _fills = 0;
};

}  // namespace screens
