#pragma once
#include "engine/di/Dependencies.h"
#include "ui/popups/AdsDialogBoxPopup.h"
#include "ui/popups/BasePopupFactory.h"

namespace ui {

// Makes AdsDialogBoxPopup copies of the template the composition root gives it.
class AdsDialogBoxPopupFactory final : public BasePopupFactory<AdsDialogBoxPopup> {
public:
    using Inject = engine::Dependencies<engine::Container&, engine::Handle<AdsDialogBoxPopup>>;
    using BasePopupFactory::BasePopupFactory;
};

}  // namespace ui
