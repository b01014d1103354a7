/*
 * Connects the how-to view to navigation without a model between them. The button and the back key
 * meet in OnBackButtonClicked, which passes the screen change to the ad helper as a callback.
 */
#pragma once
// The how-to's flow: back and the back key go to the main menu after an interstitial, whatever the
// ad's result.

#include <any>
#include <memory>

#include "engine/di/Dependencies.h"
#include "frame/core/ScreenViewModel.h"
#include "screens/common/InterstitialBack.h"
#include "screens/instructions/InstructionScreenView.h"
#include "ads/IAdsFacade.h"

namespace screens {

class InstructionScreenViewModel final
    : public frame::ScreenViewModel<InstructionScreenView, frame::ScreenViewModelMap::Instructions> {
public:
    using Inject = engine::Dependencies<std::shared_ptr<frame::IScreenStateMachine>,
                                        engine::Handle<InstructionScreenView>, std::shared_ptr<ads::IAdsFacade>>;

    // The parameters follow the order of the types in Inject, so change both together. The ads
    // facade is moved into _back, and no other member here keeps it.
    InstructionScreenViewModel(std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
                               engine::Handle<InstructionScreenView> instructionScreenView,
                               std::shared_ptr<ads::IAdsFacade> ads)
        : ScreenViewModel(std::move(screenStateMachine), std::move(instructionScreenView)), _back(std::move(ads)) {}

    // Takes the button's path, so BeginLeave guards both.
    void NativeExit() override;
    void OnBackButtonClicked();

protected:
    engine::Task<void> OnEnter() override;

private:
    InterstitialBack _back;
};

}  // namespace screens
