#pragma once
#include "engine/di/MonoInstaller.h"
#include "engine/scene/Field.h"
#include "frame/navigation/InstallScreen.h"
#include "frame/template/TemplateScreenModel.h"
#include "frame/template/TemplateScreenView.h"
#include "frame/template/TemplateScreenViewModel.h"

namespace frame {

// Registers the skeleton's model, view-model and view; each view is a new copy of the template
// under the root canvas's safe-area parent.
class TemplateScreenInstaller final : public engine::ComponentT<TemplateScreenInstaller, engine::MonoInstaller> {
public:
    engine::Ref<TemplateScreenView> templateScreenView{this, "templateScreenView"};

    void InstallBindings(engine::Container& container) override {
        InstallScreen<TemplateScreenModel, TemplateScreenViewModel>(container, templateScreenView);
    }
};

}  // namespace frame
