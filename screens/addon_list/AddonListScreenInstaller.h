#pragma once
#include "engine/di/MonoInstaller.h"
#include "engine/scene/ReferenceRemap.h"
#include "screens/addon_list/AddonListScreenView.h"

namespace screens {

// Registers the add-on list: transient model and view-model, and a new copy of the view template
// under the root canvas's safe-area parent for every visit.
class AddonListScreenInstaller final : public engine::ComponentT<AddonListScreenInstaller, engine::MonoInstaller> {
public:
    engine::Handle<AddonListScreenView> addonListScreenView;

    void InstallBindings(engine::Container& container) override;
    void RemapReferences(const engine::ReferenceRemap& remap) override { remap(addonListScreenView); }
};

}  // namespace screens
