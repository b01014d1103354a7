#pragma once
// A screen view bound as a new copy of its template for every visit, under the root canvas's safe
// area (looked up when a copy is made, so the installers may run in any order).

#include "engine/di/Container.h"
#include "engine/scene/Handle.h"
#include "engine/scene/RectTransform.h"
#include "frame/ui/RootCanvas.h"

namespace screens {

template <class TView>
void BindScreenViewCopies(engine::Container& container, const engine::Handle<TView>& viewTemplate) {
    container.Bind<TView>()
        .FromComponentInNewPrefab(viewTemplate)
        .UnderTransform([](engine::Container& c) -> engine::GameObject* {
            return &c.ResolveHandle<frame::RootCanvas>()->SaveZoneParent().gameObject();
        })
        .AsTransient();
}

}  // namespace screens
