#pragma once
#include "frame/core/IModel.h"

namespace frame {

// The skeleton's model: no state.
class TemplateScreenModel final : public IScreenModel {
public:
    void Dispose() override {}
};

}  // namespace frame
