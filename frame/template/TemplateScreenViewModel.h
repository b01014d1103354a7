#pragma once
#include <memory>

#include "engine/di/Dependencies.h"
#include "engine/scene/Handle.h"
#include "frame/core/ScreenViewModelBase.h"
#include "frame/template/TemplateScreenModel.h"
#include "frame/template/TemplateScreenView.h"

namespace frame {

// The skeleton from which screen view-models are made.
class TemplateScreenViewModel final : public ScreenViewModelBase,
                                      public std::enable_shared_from_this<TemplateScreenViewModel> {
public:
    using Inject =
        engine::Dependencies<std::shared_ptr<IScreenStateMachine>, std::shared_ptr<TemplateScreenModel>,
                             engine::Handle<TemplateScreenView>>;
    TemplateScreenViewModel(std::shared_ptr<IScreenStateMachine> screenStateMachine,
                            std::shared_ptr<TemplateScreenModel> model,
                            engine::Handle<TemplateScreenView> view);

    engine::Task<void> Enter(std::any param) override;
    engine::Task<void> Exit() override;
    // Real screens replace this.
    void NativeExit() override;
    void Dispose() override;

    // The way out, for the screen's buttons.
    void Leave(ScreenViewModelMap screen) { RunNewScreen(screen); }

private:
    static engine::Task<void> EnterAsync(std::shared_ptr<TemplateScreenViewModel> self);

    std::shared_ptr<TemplateScreenModel> _templateScreenViewModel;
    engine::Handle<TemplateScreenView> _templateScreenView;
};

}  // namespace frame
