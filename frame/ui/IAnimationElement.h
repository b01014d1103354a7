#pragma once
#include "engine/tasks/Task.h"

namespace frame {

// A show/hide animation that views and popups await; the task ends when the animation has ended or
// was killed.
class IAnimationElement {
public:
    virtual ~IAnimationElement() = default;
    virtual engine::Task<void> Show() = 0;
    virtual engine::Task<void> Hide() = 0;
};

}  // namespace frame
