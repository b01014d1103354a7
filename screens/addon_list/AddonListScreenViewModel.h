#pragma once
// The add-on list: the view shows at once with an empty list, and the cards follow as the ids and the
// cards' data come from the catalogue.

#include <any>
#include <memory>
#include <vector>

#include "engine/di/Dependencies.h"
#include "engine/scene/Handle.h"
#include "screens/addon_list/AddonListScreenModel.h"
#include "screens/addon_list/AddonListScreenView.h"
#include "screens/common/AddonCardsScreenViewModel.h"

namespace screens {

class AddonListScreenViewModel final : public AddonCardsScreenViewModel<AddonListScreenView> {
public:
    using Inject = engine::Dependencies<std::shared_ptr<frame::IScreenStateMachine>, std::shared_ptr<AddonListScreenModel>,
                                        engine::Handle<AddonListScreenView>, std::shared_ptr<ui::IAdsFacade>>;
    AddonListScreenViewModel(std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
                             std::shared_ptr<AddonListScreenModel> screenModel,
                             engine::Handle<AddonListScreenView> screenView, std::shared_ptr<ui::IAdsFacade> ads)
        : AddonCardsScreenViewModel(std::move(screenStateMachine), std::move(screenView), std::move(ads),
                                    frame::ScreenViewModelMap::AddonList),
          _screenModel(std::move(screenModel)) {
        if (!_screenModel) throw engine::ArgumentError("The add-on list needs its model.");
    }

    // Fills the list with every add-on; the fill runs on by itself.
    void UpdateAddonCards(engine::CancellationToken token) { Update(SharedSelf<AddonListScreenViewModel>(), token).Forget(); }

protected:
    engine::Task<void> OnEnter(std::any) override {
        ListenToView();
        // The list fills while the view is already shown.
        UpdateAddonCards(Token());
        co_return;
    }

private:
    static engine::Task<void> Update(std::shared_ptr<AddonListScreenViewModel> self, engine::CancellationToken token) {
        auto read = self->_screenModel->GetAddonsIdFromDataBase(token);
        std::vector<int> ids = co_await std::move(read);
        if (token.IsCancellationRequested() || !self->viewHandle()) co_return;
        self->view().AddonsScrollRect->SpawnAndInitializeCards(std::move(ids), token);
    }

    std::shared_ptr<AddonListScreenModel> _screenModel;
};

}  // namespace screens
