#pragma once
// The add-on list: the view shows at once with an empty list, and the cards follow as the ids and the
// cards' data come from the catalogue. Typing in the search field refills the list after a short pause
// with the add-ons that match (names before descriptions), the version filter narrows it to the
// add-ons of a game version, and both are kept while an add-on's page is open, with the place the list
// was scrolled to, and cleared when the list is left for the main menu. The sort button orders what is
// shown (the catalogue's order, by name in the selected language, by type), kept the same way.

#include <any>
#include <cstdint>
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
    // 0 catalogue order, 1 by name, 2 by type (search::AddonSort).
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
    // Shows the ids (the catalogue's or a search's) in the chosen order.
    void ShowResult(const std::vector<int>& ids);
    void Place(const std::vector<int>& ids);
    static engine::Task<void> ShowSorted(std::shared_ptr<AddonListScreenViewModel> self, std::vector<int> ids,
                                         std::uint64_t shown);
    void ShowFilterOnButton();
    std::string Locale() const;
    search::AddonSearch* Search();

    std::shared_ptr<AddonListScreenModel> _screenModel;
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> _provider;
    std::shared_ptr<search::AddonListSearchState> _state;
    std::shared_ptr<search::SearchAsYouType> _typing;
    std::vector<search::VersionFilter> _options;
    std::uint64_t _shown = 0;
};

}  // namespace screens
