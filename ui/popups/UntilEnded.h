#pragma once
#include "engine/tasks/Task.h"

namespace ui {

// Awaits an animation: one that was killed (it ends cancelled) counts as ended, so whoever waits on
// it goes on and a fire-and-forget start logs nothing.
engine::Task<void> UntilEnded(engine::Task<void> animation);

}  // namespace ui
