/*
 * Runs a list of named commands one after another and folds their outcome into one load status.
 * The constructor fills the list once, so each call of InitializeAppServices goes through the same
 * commands again. Progress is reported through an event while the status is settled only after the
 * last command.
 */
#include "screens/bootstrap/StartGameScreenModel.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/KeepAlive.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"

namespace screens {

StartGameScreenModel::StartGameScreenModel(
    std::shared_ptr<frame::TestLongInitializationService> serviceForExtraDelay,
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> dbCommandExecutorsProvider)
    : _serviceForExtraDelay(std::move(serviceForExtraDelay)),
      _dbCommandExecutorsProvider(std::move(dbCommandExecutorsProvider)) {
    if (!_serviceForExtraDelay || !_dbCommandExecutorsProvider)
        throw engine::ArgumentError("The start screen needs its start-up services.");
    RegisterCommands();
}

void StartGameScreenModel::RegisterCommands() {
    // The lambdas hold their own shared pointers, and no work starts until Run calls them.
    _commands.emplace_back("ServerSetup",
                           [provider = _dbCommandExecutorsProvider] { return provider->Init(); });
    _commands.emplace_back("First Service", [service = _serviceForExtraDelay] { return service->Init(); });
}

void StartGameScreenModel::TweenInit() {
    engine::TweenSettings settings;
    settings.tweenCapacity = 240;
    settings.sequenceCapacity = 30;
    settings.logWarnings = false;
    settings.defaultAutoKill = true;
    settings.defaultRecyclable = true;
    settings.useSmoothDeltaTime = true;
    engine::Tweens::Init(settings);
}

engine::Task<delivery::LoadStatus> StartGameScreenModel::InitializeAppServices() {
    // Run is static and owns a pointer to the model, so the model outlives each suspension even if
    // its owner lets go.
    return Run(engine::KeepAlive(*this));
}

engine::Task<delivery::LoadStatus> StartGameScreenModel::Run(std::shared_ptr<StartGameScreenModel> self) {
    TweenInit();
    // Two commands make a step of 0.5, so listeners get 0.5 and then 1.
    const float step = 1.f / static_cast<float>(self->_commands.size());
    float current = step;
    bool failed = false;
    for (const auto& [name, command] : self->_commands) {
        // A throw is logged and remembered, not passed on: later commands still run and the
        // progress still reaches its end.
        try {
            co_await command();
        } catch (...) {
            failed = true;
            engine::Log::Error("The start-up command \"" + name + "\" failed.");
            engine::Log::Exception(std::current_exception());
        }
        self->OnProgressUpdated.Invoke(current);
        current += step;
    }
    // An executor that was made but did not open must not linger into the retry.
    if (failed && !self->_dbCommandExecutorsProvider->IsInitialized())
        self->_dbCommandExecutorsProvider->Close();
    co_await engine::Delay(1.0);
    // A failed command outranks the provider's own result, so a Success there cannot hide it.
    self->_loadResult = failed ? delivery::LoadStatus::InternalError
                               : self->_dbCommandExecutorsProvider->ObjectsListLoadResult();
    co_return self->_loadResult;
}

}  // namespace screens
