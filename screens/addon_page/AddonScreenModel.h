#pragma once
// The add-on page's data: the add-on's row and screenshot keys from the catalogue, its favourite
// state, and the gating ad of this visit, drawn with even odds when the model is made (a new model
// is made for every visit).

#include <memory>
#include <string>
#include <vector>

#include "catalogue_store/DataBaseCommandExecutorsProvider.h"
#include "engine/di/Dependencies.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "frame/core/IModel.h"
#include "screens/addon_page/AddonScreenDto.h"
#include "screens/addon_page/RewardAdType.h"
#include "favorites/FavoriteAddonsSystem.h"
#include "favorites/InstalledAddonsSystem.h"

namespace screens {

class AddonScreenModel final : public frame::IScreenModel,
                               public std::enable_shared_from_this<AddonScreenModel> {
public:
    using Inject = engine::Dependencies<std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider>,
                                        std::shared_ptr<favorites::FavoriteAddonsSystem>,
                                        std::shared_ptr<favorites::InstalledAddonsSystem>>;

    AddonScreenModel(std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> dbCommandExecutorsProvider,
                     std::shared_ptr<favorites::FavoriteAddonsSystem> favoriteAddonsSystem,
                     std::shared_ptr<favorites::InstalledAddonsSystem> installedAddonsSystem = nullptr);

    // The row's fields and the screenshot keys. An add-on without screenshots gives an empty list
    // (the page still shows the rest); an id without a row keeps the empty values of that row.
    engine::Task<AddonScreenDto> GetAddonData(int addonID, engine::CancellationToken token);
    engine::Task<void> SetGeneralAddonData(int addonID, engine::CancellationToken token);
    engine::Task<std::vector<std::string>> GetDescriptionImagesKeys(int addonID,
                                                                    engine::CancellationToken token);
    void SetAddonIsFavorite(int addonID, bool isFavorite);

    RewardAdType rewardAdType = RewardAdType::InterAd;
    void Dispose() override {}

private:
    const std::shared_ptr<catalogue::DataBaseCommandExecutor>& Executor() const;

    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> _dbCommandExecutorsProvider;
    std::shared_ptr<favorites::FavoriteAddonsSystem> _favoriteAddonsSystem;
    std::shared_ptr<favorites::InstalledAddonsSystem> _installedAddonsSystem;
    std::shared_ptr<AddonScreenDto> _addonScreenDto = std::make_shared<AddonScreenDto>();
};

}  // namespace screens
