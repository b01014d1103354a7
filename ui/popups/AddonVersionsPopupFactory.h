#pragma once
#include "engine/di/Dependencies.h"
#include "ui/popups/AddonVersionsPopup.h"
#include "ui/popups/BasePopupFactory.h"

namespace ui {

// Makes AddonVersionsPopup copies of the template the composition root gives it.
class AddonVersionsPopupFactory final : public BasePopupFactory<AddonVersionsPopup> {
public:
    using Inject = engine::Dependencies<engine::Container&, engine::Handle<AddonVersionsPopup>>;
    using BasePopupFactory::BasePopupFactory;
};

}  // namespace ui
