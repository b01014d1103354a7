#include "frame/navigation/ScreenStateMachine.h"

#include "engine/core/Log.h"
#include "engine/scene/Injector.h"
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
    RunScreenAsync(this, engine::Handle<ScreenStateMachine>(this), screen, std::move(param)).Forget();
}

engine::Task<void> ScreenStateMachine::RunScreenAsync(ScreenStateMachine* self,
                                                      engine::Handle<ScreenStateMachine> alive,
                                                      ScreenViewModelMap screen, std::any param) {
    // The semaphore outlives the component if the scene goes away while a request waits.
    auto semaphore = self->_semaphoreSlim;
    co_await semaphore->WaitAsync();
    if (!alive) {
        semaphore->Release();
        co_return;
    }

    std::exception_ptr failure;
    try {
        if (self->_currentMapScreen && *self->_currentMapScreen == screen) {
            engine::Log::Warning("This screen has already been entered.");
            semaphore->Release();
            co_return;
        }
        if (auto failed = std::exchange(self->_failedViewModel, nullptr)) failed->Dispose();

        self->_currentMapScreen = screen;
        self->_currentViewModel = self->_screenTypeMapper->Resolve(screen);
        auto viewModel = self->_currentViewModel;
        if (!viewModel)
            throw engine::InvalidOperation(std::string("No view-model was made for the screen ") +
                                           ToString(screen) + ".");
        self->_onEnter.Invoke(screen);

        bool entered = false;
        try {
            co_await viewModel->Enter(std::move(param));
            entered = true;
        } catch (...) {
            failure = std::current_exception();
        }
        if (!entered) {
            if (alive) self->_failedViewModel = viewModel;
            std::rethrow_exception(failure);
        }
        co_await viewModel->Exit();
        viewModel->Dispose();
        // The back key must never reach a disposed view-model.
        if (alive && self->_currentViewModel == viewModel) self->_currentViewModel = nullptr;
        if (alive) self->_onExit.Invoke(screen);
    } catch (...) {
        failure = std::current_exception();
    }
    semaphore->Release();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace frame
