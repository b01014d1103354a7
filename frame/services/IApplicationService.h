/*
 * Lets code subscribe to pause, resume and focus changes without depending on the component that
 * raises them.
 */
#pragma once
#include "engine/core/Event.h"

namespace frame {

class IApplicationService {
public:
    virtual ~IApplicationService() = default;
    virtual engine::Event<>& ApplicationPause() = 0;
    virtual engine::Event<>& ApplicationResume() = 0;
    virtual engine::Event<>& ApplicationFocus() = 0;
    virtual engine::Event<>& ApplicationFocusLost() = 0;
};

}  // namespace frame
