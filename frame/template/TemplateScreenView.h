#pragma once
#include "frame/ui/BaseScreenView.h"

namespace frame {

// The skeleton's view: real screens subscribe and unsubscribe their widgets' events here.
class TemplateScreenView final : public engine::ComponentT<TemplateScreenView, BaseScreenView> {
public:
    void SetupEventListeners() {}
    void RemoveEventListeners() {}
    void Dispose() override {
        RemoveEventListeners();
        BaseScreenView::Dispose();
    }
};

}  // namespace frame
