#pragma once
#include <any>
#include <memory>
#include <optional>

#include "frame/core/IScreenViewModel.h"
#include "frame/core/ScreenViewModelMap.h"

namespace frame {

class IScreenStateMachine {
public:
    virtual ~IScreenStateMachine() = default;
    // The current screen's view-model, or null before the first screen and after a screen was disposed.
    virtual std::shared_ptr<IScreenViewModel> CurrentViewModel() const = 0;
    // The last screen that passed the gate, empty before the first.
    virtual std::optional<ScreenViewModelMap> CurrentMapScreen() const = 0;
    // The screen before the current one, empty while the first screen is current.
    virtual std::optional<ScreenViewModelMap> PreviousMapScreen() const { return std::nullopt; }
    // Starts a switch and returns as soon as it first has to wait; the caller cannot wait for its end.
    virtual void RunScreen(ScreenViewModelMap screen, std::any param) = 0;
};

}  // namespace frame
