#pragma once
// A loading indicator that shows a progress value.

#include "engine/scene/Component.h"

namespace ui {

class LoadingBar : public engine::Component {
public:
    virtual void UpdateProgress(float value) = 0;
};

}  // namespace ui
