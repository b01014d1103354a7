#pragma once
// The how-to's flow: back and the back key go to the main menu after an interstitial, whatever the
// ad's result.

#include <any>
#include <memory>

#include "engine/di/Dependencies.h"
#include "engine/scene/Handle.h"
#include "frame/core/ScreenViewModelBase.h"
#include "screens/common/InterstitialBack.h"
#include "screens/instructions/InstructionScreenView.h"
#include "ui/popups/IAdsFacade.h"

namespace screens {

class InstructionScreenViewModel final : public frame::ScreenViewModelBase,
                                         public std::enable_shared_from_this<InstructionScreenViewModel> {
public:
    using Inject = engine::Dependencies<std::shared_ptr<frame::IScreenStateMachine>,
                                        engine::Handle<InstructionScreenView>, std::shared_ptr<ui::IAdsFacade>>;

    InstructionScreenViewModel(std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
                               engine::Handle<InstructionScreenView> instructionScreenView,
                               std::shared_ptr<ui::IAdsFacade> ads);

    engine::Task<void> Enter(std::any param) override;
    engine::Task<void> Exit() override;
    void NativeExit() override;
    void Dispose() override;

    void OnBackButtonClicked();

private:
    static engine::Task<void> EnterAsync(std::shared_ptr<InstructionScreenViewModel> self);

    engine::Handle<InstructionScreenView> _instructionScreenView;
    InterstitialBack _back;
};

}  // namespace screens
