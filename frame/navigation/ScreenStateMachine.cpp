/*
 * Serialises screen visits: RunScreen starts a detached coroutine for the request, which waits for
 * the single permit and keeps it through Enter, Exit and Dispose. A view-model asks for its
 * successor while its own visit still holds the permit, so that request waits until the old screen
 * is gone. The component may be destroyed during a wait, so self is tested again before its fields
 * are used, while the local viewModel lets the visit finish.
 */
#include "frame/navigation/ScreenStateMachine.h"

#include "engine/core/Log.h"
#include "engine/scene/Injector.h"
#include "engine/scene/KeepAlive.h"
#include "frame/navigation/ScreenTypeMapper.h"

namespace frame {

void ScreenStateMachine::Inject(engine::IInjector& injector) {
    _screenTypeMapper = injector.Resolve<ScreenTypeMapper>();
}

void ScreenStateMachine::Start() {
    RunScreen(ScreenViewModelMap::Bootstrap, std::any());
}

void ScreenStateMachine::OnDestroy() {
    _currentViewModel.reset();
    _failedViewModel.reset();
}

void ScreenStateMachine::RunScreen(ScreenViewModelMap screen, std::any param) {
    RunScreenAsync(engine::KeepAlive(*this), screen, std::move(param)).Forget();
}

engine::Task<void> ScreenStateMachine::RunScreenAsync(engine::Handle<ScreenStateMachine> self,
                                                      ScreenViewModelMap screen, std::any param) {
    // The semaphore outlives the component if the scene goes away while a request waits; the permit
    // is declared after it, so it is given back on every way out, before the semaphore goes.
    std::shared_ptr<engine::AsyncSemaphore> semaphore = self->Semaphore();
    engine::Task<engine::AsyncSemaphore::Permit> acquiring = semaphore->Acquire();
    engine::AsyncSemaphore::Permit permit = co_await acquiring;
    if (!self) co_return;

    // Compared only once the permit is held, so of two queued requests for Settings the second
    // finds it current and is dropped. The value stays set after a visit ends.
    if (self->_currentMapScreen && *self->_currentMapScreen == screen) {
        engine::Log::Warning("This screen has already been entered.");
        co_return;
    }
    // The exchange empties the field before Dispose runs, so a failed screen is disposed once. A
    // request dropped above leaves it in place.
    if (auto failed = std::exchange(self->_failedViewModel, nullptr)) failed->Dispose();

    // The order matters: going from MainMenu to Settings must store MainMenu as previous before
    // current is overwritten.
    self->_previousMapScreen = self->_currentMapScreen;
    self->_currentMapScreen = screen;
    self->_currentViewModel = self->_screenTypeMapper->Resolve(screen);
    auto viewModel = self->_currentViewModel;
    if (!viewModel)
        throw engine::InvalidOperation(std::string("No view-model was made for the screen ") + ToString(screen) +
                                       ".");
    self->_onEnter.Invoke(screen);

    std::exception_ptr failure;
    try {
        engine::Task<void> entering = viewModel->Enter(std::move(param));
        co_await entering;
    } catch (...) {
        failure = std::current_exception();
    }
    // A failed entry skips Exit, Dispose and the exit event. The view-model stays current and is
    // also parked for later disposal; the rethrow gives the permit back, so another request can
    // run.
    if (failure) {
        if (self) self->_failedViewModel = viewModel;
        std::rethrow_exception(failure);
    }
    engine::Task<void> exiting = viewModel->Exit();
    co_await exiting;
    viewModel->Dispose();
    // The back key must never reach a disposed view-model.
    if (self && self->_currentViewModel == viewModel) self->_currentViewModel = nullptr;
    if (self) self->_onExit.Invoke(screen);
}

const std::shared_ptr<engine::AsyncSemaphore>& ScreenStateMachine::Semaphore() {
    if (!_semaphoreSlim) _semaphoreSlim = std::make_shared<engine::AsyncSemaphore>(1, 1);
    return _semaphoreSlim;
}

}  // namespace frame
