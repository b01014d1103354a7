#pragma once
#include "engine/di/Dependencies.h"
#include "ui/popups/BasePopupFactory.h"
#include "ui/popups/LoadingQuitDialogPopup.h"

namespace ui {

// Makes LoadingQuitDialogPopup copies of the template the composition root gives it.
class LoadingQuitDialogPopupFactory final : public BasePopupFactory<LoadingQuitDialogPopup> {
public:
    using Inject = engine::Dependencies<engine::Container&, engine::Handle<LoadingQuitDialogPopup>>;
    using BasePopupFactory::BasePopupFactory;
};

}  // namespace ui
