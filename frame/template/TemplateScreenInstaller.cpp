/*
 * Binds the template screen's model, view-model and view as transient, with each view copied under
 * the root canvas's safe-area parent.
 */
#include "frame/template/TemplateScreenInstaller.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "frame/template/TemplateScreenModel.h"
#include "frame/template/TemplateScreenViewModel.h"

namespace frame {

void TemplateScreenInstaller::Inject(engine::IInjector& injector) {
    // Another kind of injector leaves the handle as it was. InstallBindings copies the handle, so
    // injection has to come first.
    if (auto* container = dynamic_cast<engine::Container*>(&injector))
        _rootCanvas = container->ResolveHandle<RootCanvas>();
}

void TemplateScreenInstaller::InstallBindings(engine::Container& container) {
    container.Bind<TemplateScreenModel>().AsTransient();
    container.Bind<TemplateScreenViewModel>().AsTransient();
    // A local copy spares the lambda from capturing this, so it does not depend on the installer's
    // lifetime.
    auto rootCanvas = _rootCanvas;
    container.Bind<TemplateScreenView>()
        .FromComponentInNewPrefab(templateScreenView)
        .UnderTransform(
            [rootCanvas](engine::Container&) { return &rootCanvas->SaveZoneParent().gameObject(); })
        .AsTransient();
}

}  // namespace frame
