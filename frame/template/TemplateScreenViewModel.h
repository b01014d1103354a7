#pragma once
#include <memory>

#include "engine/core/Errors.h"
#include "engine/di/Dependencies.h"
#include "frame/core/ScreenViewModel.h"
#include "frame/template/TemplateScreenModel.h"
#include "frame/template/TemplateScreenView.h"

namespace frame {

// The skeleton from which screen view-models are made.
class TemplateScreenViewModel final
    : public ScreenViewModel<TemplateScreenView, ScreenViewModelMap::Template> {
public:
    using Inject = engine::Dependencies<std::shared_ptr<IScreenStateMachine>, std::shared_ptr<TemplateScreenModel>,
                                        engine::Handle<TemplateScreenView>>;
    // The parameters match the Inject list in type and order, so a new dependency has to be added
    // to both.
    TemplateScreenViewModel(std::shared_ptr<IScreenStateMachine> screenStateMachine,
                            std::shared_ptr<TemplateScreenModel> model, engine::Handle<TemplateScreenView> view)
        : ScreenViewModel(std::move(screenStateMachine), std::move(view)), _templateScreenViewModel(std::move(model)) {}

    // The back key returns to the screen that opened this one (the main menu when there was none).
    void NativeExit() override {
        RunNewScreen(_screenStateMachine->PreviousMapScreen().value_or(ScreenViewModelMap::MainMenu));
    }

    // The way out, for the screen's buttons.
    void Leave(ScreenViewModelMap screen) { RunNewScreen(screen); }

protected:
    engine::Task<void> OnEnter() override {
        view().SetupEventListeners();
        co_return;
    }

private:
    // Shared ownership keeps the model alive at least as long as this view-model.
    std::shared_ptr<TemplateScreenModel> _templateScreenViewModel;
};

}  // namespace frame
