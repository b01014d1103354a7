#pragma once
// The add-on list: the view shows at once with an empty list, and the cards follow as the ids and the
// cards' data come from the catalogue.

#include <any>
#include <memory>

#include "engine/di/Dependencies.h"
#include "engine/scene/Handle.h"
#include "screens/addon_list/AddonListScreenModel.h"
#include "screens/addon_list/AddonListScreenView.h"
#include "screens/common/AddonCardsScreenViewModel.h"

namespace screens {

class AddonListScreenViewModel final : public AddonCardsScreenViewModel {
public:
    using Inject = engine::Dependencies<std::shared_ptr<frame::IScreenStateMachine>, std::shared_ptr<AddonListScreenModel>,
                                        engine::Handle<AddonListScreenView>, std::shared_ptr<ui::IAdsFacade>>;
    AddonListScreenViewModel(std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
                             std::shared_ptr<AddonListScreenModel> screenModel,
                             engine::Handle<AddonListScreenView> screenView, std::shared_ptr<ui::IAdsFacade> ads);

    engine::Task<void> Enter(std::any param) override;
    engine::Task<void> Exit() override;
    void Dispose() override;

    engine::Task<void> UpdateAddonCards(engine::CancellationToken token);

private:
    static engine::Task<void> EnterAsync(std::shared_ptr<AddonListScreenViewModel> self);
    static engine::Task<void> Update(std::shared_ptr<AddonListScreenViewModel> self);

    std::shared_ptr<AddonListScreenModel> _screenModel;
    engine::Handle<AddonListScreenView> _screenView;
};

}  // namespace screens
