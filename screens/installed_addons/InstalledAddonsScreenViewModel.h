#pragma once
// The installed add-ons: the cards of the add-ons handed to the game, latest first, and the no-installs
// text when there are none. An add-on that left the catalogue is skipped and stays saved.

#include <memory>
#include <vector>

#include "engine/di/Dependencies.h"
#include "engine/scene/Handle.h"
#include "screens/common/AddonCardsScreenViewModel.h"
#include "screens/installed_addons/InstalledAddonsScreenModel.h"
#include "screens/installed_addons/InstalledAddonsScreenView.h"

namespace screens {

class InstalledAddonsScreenViewModel final
    : public AddonCardsScreenViewModel<InstalledAddonsScreenView, frame::ScreenViewModelMap::InstalledAddonList> {
public:
    using Inject = engine::Dependencies<std::shared_ptr<frame::IScreenStateMachine>,
                                        std::shared_ptr<InstalledAddonsScreenModel>,
                                        engine::Handle<InstalledAddonsScreenView>, std::shared_ptr<ads::IAdsFacade>>;
    InstalledAddonsScreenViewModel(std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
                                   std::shared_ptr<InstalledAddonsScreenModel> screenModel,
                                   engine::Handle<InstalledAddonsScreenView> screenView,
                                   std::shared_ptr<ads::IAdsFacade> ads);

    void Dispose() override;

protected:
    engine::Task<void> OnEnter() override;

private:
    static engine::Task<void> Fill(std::shared_ptr<InstalledAddonsScreenViewModel> self, std::vector<int> ids,
                                   engine::CancellationToken token);

    std::shared_ptr<InstalledAddonsScreenModel> _screenModel;
};

}  // namespace screens
