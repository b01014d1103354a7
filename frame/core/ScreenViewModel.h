#pragma once
// The base of a screen's view-model, typed by its view and by the screen it is (which fixes the
// parameter it is entered with, ScreenParam.h):
//
//   class MyScreenViewModel final : public frame::ScreenViewModel<MyScreenView, ScreenViewModelMap::X> {
//       engine::Task<void> OnEnter() override;   // or OnEnter(std::optional<Param>) for a screen with one
//       void NativeExit() override;
//   };

#include <any>
#include <memory>
#include <optional>

#include "engine/scene/Handle.h"
#include "frame/core/ScreenParam.h"
#include "frame/core/ScreenViewModelBase.h"

namespace frame {

namespace detail {

// The screen's part of Enter, between hiding and showing the view: read the parameter, load data,
// subscribe the view's handlers. The default does nothing.
template <class TParam>
class ScreenEntry : public ScreenViewModelBase {
protected:
    using ScreenViewModelBase::ScreenViewModelBase;
    // No parameter when it was of another type: that has been logged.
    virtual engine::Task<void> OnEnter(std::optional<TParam>) { co_return; }
};

template <>
class ScreenEntry<NoParam> : public ScreenViewModelBase {
protected:
    using ScreenViewModelBase::ScreenViewModelBase;
    virtual engine::Task<void> OnEnter() { co_return; }
};

}  // namespace detail

template <class TView, ScreenViewModelMap TScreen>
class ScreenViewModel : public detail::ScreenEntry<ScreenParamType<TScreen>> {
public:
    static constexpr ScreenViewModelMap Screen = TScreen;
    using Param = ScreenParamType<TScreen>;

    // Entering with the screen's own parameter type, for a caller that holds this class. Another type
    // goes only through IScreenViewModel::Enter (the navigation's way, checked as the app runs).
    engine::Task<void> Enter(Param param) {
        if constexpr (TakesParam<TScreen>) return ScreenViewModelBase::Enter(std::any(std::move(param)));
        return ScreenViewModelBase::Enter(std::any());
    }

protected:
    ScreenViewModel(std::shared_ptr<IScreenStateMachine> screenStateMachine, engine::Handle<TView> screenView)
        : detail::ScreenEntry<Param>(std::move(screenStateMachine), screenView), _view(std::move(screenView)) {}

    // The view; MissingReference once it has been destroyed.
    TView& view() const { return *_view; }
    const engine::Handle<TView>& viewHandle() const { return _view; }

private:
    // Through this class only the typed Enter above is callable.
    using ScreenViewModelBase::Enter;

    engine::Task<void> EnterWith(std::any param) final {
        if constexpr (TakesParam<TScreen>) {
            std::optional<Param> typed;
            if (auto* value = std::any_cast<Param>(&param))
                typed = std::move(*value);
            else
                this->LogWrongParam(TScreen, ScreenParam<TScreen>::WrongType);
            return this->OnEnter(std::move(typed));
        } else {
            if (param.has_value() && param.type() != typeid(NoParam))
                this->LogWrongParam(TScreen, ScreenParam<TScreen>::WrongType);
            return this->OnEnter();
        }
    }

    engine::Handle<TView> _view;
};

}  // namespace frame
