#pragma once
// The start-up of the app, run behind the splash screen: the commands in order (copy and open the
// catalogue, then the timed start-up service), a progress report after each, one more second, and
// the catalogue copy's status.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalogue_store/DataBaseCommandExecutorsProvider.h"
#include "delivery/LoadStatus.h"
#include "engine/core/Event.h"
#include "engine/di/Dependencies.h"
#include "engine/tasks/Task.h"
#include "frame/core/IModel.h"
#include "frame/services/TestLongInitializationService.h"

namespace screens {

class StartGameScreenModel final : public frame::IScreenModel,
                                   public std::enable_shared_from_this<StartGameScreenModel> {
public:
    using Command = std::function<engine::Task<void>()>;
    using Inject = engine::Dependencies<std::shared_ptr<frame::TestLongInitializationService>,
                                        std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider>>;

    StartGameScreenModel(
        std::shared_ptr<frame::TestLongInitializationService> serviceForExtraDelay,
        std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> dbCommandExecutorsProvider);

    // Runs every command again and returns the catalogue copy's status. A command that throws (a
    // copied catalogue that does not open) makes the status InternalError; a half-made catalogue
    // executor is disposed, so the retry starts clean.
    engine::Task<delivery::LoadStatus> InitializeAppServices();
    // Capacities, defaults and frame time of the tweening facility.
    static void TweenInit();

    // Progress 0..1 after each command.
    engine::Event<float> OnProgressUpdated;

    const std::vector<std::pair<std::string, Command>>& commands() const { return _commands; }
    delivery::LoadStatus loadResult() const { return _loadResult; }
    void Dispose() override {}

private:
    void RegisterCommands();
    static engine::Task<delivery::LoadStatus> Run(std::shared_ptr<StartGameScreenModel> self);

    // In registration order.
    std::vector<std::pair<std::string, Command>> _commands;
    std::shared_ptr<frame::TestLongInitializationService> _serviceForExtraDelay;
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> _dbCommandExecutorsProvider;
    delivery::LoadStatus _loadResult = delivery::LoadStatus::InProgress;
};

}  // namespace screens
