#pragma once
#include <any>
#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/tasks/AsyncSemaphore.h"
#include "frame/core/IScreenStateMachine.h"

namespace frame {

class ScreenTypeMapper;

// Shows one screen at a time. One semaphore is held for a screen's whole life, so the next screen is
// resolved only after the current one has hidden and been disposed; requests are served in order.
class ScreenStateMachine final : public engine::ComponentT<ScreenStateMachine>, public IScreenStateMachine {
public:
    void Inject(engine::IInjector& injector) override;
    void SetScreenTypeMapper(std::shared_ptr<ScreenTypeMapper> mapper) {
        _screenTypeMapper = std::move(mapper);
    }

    // The first frame runs the Bootstrap screen.
    void Start() override;
    // Lets go of the screens: a view-model holds the machine, so the machine must not hold it past its end.
    void OnDestroy() override;

    std::shared_ptr<IScreenViewModel> CurrentViewModel() const override { return _currentViewModel; }
    std::optional<ScreenViewModelMap> CurrentMapScreen() const override { return _currentMapScreen; }
    std::optional<ScreenViewModelMap> PreviousMapScreen() const override { return _previousMapScreen; }
    void RunScreen(ScreenViewModelMap screen, std::any param) override;

    // Raised when a screen has been resolved and is about to enter, and after it was disposed.
    engine::Event<ScreenViewModelMap>& OnScreenEnter() { return _onEnter; }
    engine::Event<ScreenViewModelMap>& OnScreenExit() { return _onExit; }

private:
    static engine::Task<void> RunScreenAsync(engine::Handle<ScreenStateMachine> self, ScreenViewModelMap screen,
                                             std::any param);

    // Made on first use: a copy of the component gets a semaphore of its own.
    const std::shared_ptr<engine::AsyncSemaphore>& Semaphore();

    std::shared_ptr<ScreenTypeMapper> _screenTypeMapper{};
    std::shared_ptr<engine::AsyncSemaphore> _semaphoreSlim{};
    std::shared_ptr<IScreenViewModel> _currentViewModel{};
    std::optional<ScreenViewModelMap> _currentMapScreen{};
    std::optional<ScreenViewModelMap> _previousMapScreen{};
    // A screen whose Enter failed: disposed when the next request passes the gate.
    std::shared_ptr<IScreenViewModel> _failedViewModel{};
    engine::Event<ScreenViewModelMap> _onEnter;
    engine::Event<ScreenViewModelMap> _onExit;
};

}  // namespace frame
