#pragma once
// The base of a screen's view-model, typed by its view:
//
//   class MyScreenViewModel final : public frame::ScreenViewModel<MyScreenView> {
//       engine::Task<void> OnEnter(std::any param) override;   // load, then view().SetupEventListeners(...)
//       void NativeExit() override;
//   };

#include <memory>

#include "engine/scene/Handle.h"
#include "frame/core/ScreenViewModelBase.h"

namespace frame {

template <class TView>
class ScreenViewModel : public ScreenViewModelBase {
protected:
    ScreenViewModel(std::shared_ptr<IScreenStateMachine> screenStateMachine, engine::Handle<TView> screenView)
        : ScreenViewModelBase(std::move(screenStateMachine), screenView), _view(std::move(screenView)) {}

    // The view; MissingReference once it has been destroyed.
    TView& view() const { return *_view; }
    const engine::Handle<TView>& viewHandle() const { return _view; }

private:
    engine::Handle<TView> _view;
};

}  // namespace frame
