#pragma once
#include "engine/di/Dependencies.h"
#include "ui/popups/BasePopupFactory.h"
#include "ui/popups/LoadingErrorPopup.h"

namespace ui {

// Makes LoadingErrorPopup copies of the template the composition root gives it.
class LoadingErrorPopupFactory final : public BasePopupFactory<LoadingErrorPopup> {
public:
    using Inject = engine::Dependencies<engine::Container&, engine::Handle<LoadingErrorPopup>>;
    using BasePopupFactory::BasePopupFactory;
};

}  // namespace ui
