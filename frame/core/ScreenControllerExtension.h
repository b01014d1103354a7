#pragma once
#include <any>

#include "frame/core/IScreenStateMachine.h"

namespace frame {

class ScreenControllerExtension {
public:
    // RunScreen without a parameter.
    static void RunController(IScreenStateMachine& self, ScreenViewModelMap screen) {
        self.RunScreen(screen, std::any());
    }
};

}  // namespace frame
