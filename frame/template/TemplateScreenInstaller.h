#pragma once
#include "engine/di/MonoInstaller.h"
#include "engine/scene/ReferenceRemap.h"
#include "frame/template/TemplateScreenView.h"
#include "frame/ui/RootCanvas.h"

namespace frame {

// Registers the skeleton's model, view-model and view; each view is a new copy of the template
// under the root canvas's safe-area parent.
class TemplateScreenInstaller final
    : public engine::ComponentT<TemplateScreenInstaller, engine::MonoInstaller> {
public:
    engine::Handle<TemplateScreenView> templateScreenView;

    void Inject(engine::IInjector& injector) override;
    void InstallBindings(engine::Container& container) override;
    void RemapReferences(const engine::ReferenceRemap& remap) override { remap(templateScreenView); }

private:
    engine::Handle<RootCanvas> _rootCanvas;
};

}  // namespace frame
