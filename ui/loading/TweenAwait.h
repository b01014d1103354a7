#pragma once
// Awaiting a show/hide animation: the task ends when the tween completes or is killed (a killed
// animation lets its caller go on, it does not fail it).

#include <memory>

#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace ui {

class TweenAwait {
public:
    static engine::Task<void> UntilEnded(std::shared_ptr<engine::Tween> tween);
};

}  // namespace ui
