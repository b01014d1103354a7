#pragma once
// A button that shows whether its item is the selected one (the category cards).

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"

namespace ui {

class SwitchButton : public engine::Component {
public:
    engine::Ref<engine::Button> button{this, "button"};

    bool IsActive() const { return _isActive; }
    virtual void Switch(bool isActive) { _isActive = isActive; }


private:
    bool _isActive = false;
};

}  // namespace ui
