#pragma once
// One card's flow: the add-on it is bound to, its data as read, and the favourite switch. A new load
// (a re-bind) cancels the one under way, so the data shown is always that of the last add-on bound.

#include <memory>

#include "engine/di/Dependencies.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "frame/core/ReactiveProperty.h"
#include "widgets/addon_cards/AddonCardDto.h"
#include "widgets/addon_cards/AddonsScrollRectCardModel.h"

namespace widgets {

class AddonsScrollRectCardViewModel : public std::enable_shared_from_this<AddonsScrollRectCardViewModel> {
public:
    using Inject = engine::Dependencies<std::shared_ptr<AddonsScrollRectCardModel>>;
    explicit AddonsScrollRectCardViewModel(std::shared_ptr<AddonsScrollRectCardModel> model);
    ~AddonsScrollRectCardViewModel();

    int AddonId = -1;
    frame::ReactiveProperty<std::shared_ptr<const AddonCardDto>> AddonCardData;

    engine::Task<void> LoadData();
    // Drops the load under way (the card was returned or is being re-bound).
    void CancelLoad();
    void SetAddonIsFavorite(bool isToggleOn);
    void Dispose();

private:
    static engine::Task<void> Load(std::shared_ptr<AddonsScrollRectCardViewModel> self, int addonId,
                                   std::shared_ptr<engine::CancellationTokenSource> source);

    std::shared_ptr<AddonsScrollRectCardModel> _model;
    std::shared_ptr<engine::CancellationTokenSource> _loadCts;
};

}  // namespace widgets
