#pragma once
// The favourites: the cards of the favourite add-ons in the order they were added; turning a card's
// star off removes it at once, and the no-favourites text fades in when none is left. A favourite
// whose add-on left the catalogue is skipped (with a warning) and stays in the saved list. Back from an
// add-on's page the list shows the place it was scrolled to. A removal shows "Removed · Undo" for four
// seconds; Undo puts the add-on back at its place.

#include <any>
#include <cstdint>
#include <optional>
#include <utility>
#include <memory>
#include <vector>

#include "engine/di/Dependencies.h"
#include "engine/scene/Handle.h"
#include "screens/common/AddonCardsScreenViewModel.h"
#include "screens/favorite_addons/FavoriteAddonsScreenModel.h"
#include "screens/favorite_addons/FavoriteAddonsScreenView.h"
#include "screens/favorite_addons/FavoritesListPlace.h"

namespace screens {

class FavoriteAddonsScreenViewModel final
    : public AddonCardsScreenViewModel<FavoriteAddonsScreenView, frame::ScreenViewModelMap::FavoriteAddonList> {
public:
    using Inject = engine::Dependencies<std::shared_ptr<frame::IScreenStateMachine>,
                                        std::shared_ptr<FavoriteAddonsScreenModel>,
                                        engine::Handle<FavoriteAddonsScreenView>, std::shared_ptr<ads::IAdsFacade>,
                                        std::shared_ptr<FavoritesListPlace>>;
    FavoriteAddonsScreenViewModel(std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
                                  std::shared_ptr<FavoriteAddonsScreenModel> screenModel,
                                  engine::Handle<FavoriteAddonsScreenView> screenView,
                                  std::shared_ptr<ads::IAdsFacade> ads,
                                  std::shared_ptr<FavoritesListPlace> place = nullptr);

    void Dispose() override;

    void UpdateAddonCards(engine::CancellationToken token);
    void OnFavoriteCardRemoved(int addonID);
    // Puts the add-on last removed back at its place, while the undo bar shows.
    void OnUndoClicked();

    static constexpr double kUndoSeconds = 4.0;

protected:
    engine::Task<void> OnEnter() override;
    void OnLeavingForMainMenu() override { _place->scrollOffset = 0.f; }
    void OnLeavingForAddonPage() override;

private:
    static engine::Task<void> Fill(std::shared_ptr<FavoriteAddonsScreenViewModel> self, std::vector<int> ids,
                                   engine::CancellationToken token);

    static engine::Task<void> HideUndoLater(std::shared_ptr<FavoriteAddonsScreenViewModel> self,
                                            std::uint64_t removal);

    std::shared_ptr<FavoriteAddonsScreenModel> _screenModel;
    std::shared_ptr<FavoritesListPlace> _place;
    engine::Connection _removed;
    engine::Connection _undo;
    // The ids as the list shows them, to know where a removed one stood.
    std::vector<int> _shownIds;
    std::optional<std::pair<int, std::size_t>> _lastRemoved;
    std::uint64_t _removals = 0;
};

}  // namespace screens
