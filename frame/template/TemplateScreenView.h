#pragma once
#include "frame/ui/BaseScreenView.h"

namespace frame {

// The skeleton's view: real screens declare their widgets as fields here and subscribe their
// handlers in SetupEventListeners (Listen); Dispose drops them.
class TemplateScreenView final : public engine::ComponentT<TemplateScreenView, BaseScreenView> {
public:
    void SetupEventListeners() {}
};

}  // namespace frame
