#pragma once
// Registers one screen module in one call, from its installer's InstallBindings:
//
//   frame::InstallScreen<MyScreenModel, MyScreenViewModel>(container, myScreenView);
//
// The model (void for screens without one) and the view-model are transient, and each view is a new
// copy of the template under the root canvas's safe-area parent, so every visit gets fresh ones. The
// screen the view-model declares (its Screen) is entered in the container's screen table.

#include <type_traits>

#include "engine/core/Errors.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/RectTransform.h"
#include "frame/core/ScreenViewModelMap.h"
#include "frame/navigation/ScreenTable.h"
#include "frame/ui/RootCanvas.h"

namespace frame {

template <class TModel, class TViewModel, class TView>
void InstallScreen(engine::Container& container, const engine::Handle<TView>& viewTemplate) {
    constexpr ScreenViewModelMap screen = TViewModel::Screen;
    if (!viewTemplate)
        throw engine::MissingReference(std::string("The installer of the screen ") + ToString(screen) +
                                       " has no view template.");
    if constexpr (!std::is_void_v<TModel>) container.Bind<TModel>().AsTransient();
    container.Bind<TViewModel>().AsTransient();
    // The root canvas is looked up when a copy is made, so the installers may run in any order.
    container.Bind<TView>()
        .FromComponentInNewPrefab(viewTemplate)
        .UnderTransform([](engine::Container& c) -> engine::GameObject* {
            return &c.ResolveHandle<RootCanvas>()->SaveZoneParent().gameObject();
        })
        .AsTransient();
    ScreenTable::Of(container).Add<TViewModel>(screen);
}

}  // namespace frame
