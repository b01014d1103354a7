#pragma once
// The add-on list reads the ids of every add-on of the catalogue, in the catalogue's order.

#include <memory>
#include <vector>

#include "catalogue_store/DataBaseCommandExecutorsProvider.h"
#include "engine/di/Dependencies.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "frame/core/IModel.h"

namespace screens {

class AddonListScreenModel final : public frame::IScreenModel {
public:
    using Inject = engine::Dependencies<std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider>>;
    explicit AddonListScreenModel(std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider);

    engine::Task<std::vector<int>> GetAddonsIdFromDataBase(engine::CancellationToken token);
    void Dispose() override {}

    // The ids the command selects, in row order (shared with the category list).
    static engine::Task<std::vector<int>> ReadIds(
        std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider,
        std::shared_ptr<const catalogue::ICommand> command);

private:
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> _provider;
};

}  // namespace screens
