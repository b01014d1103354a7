#pragma once
// The first network calls its handlers on a thread of its own. They move to the main loop whole:
// nothing of the owner (flags, queues, stored ad objects) is touched before the posted action runs,
// and the action is dropped when its owner has gone by then.

#include <memory>
#include <utility>

#include "engine/core/MainLoop.h"

namespace ads::admob {

template <class Owner, class F>
void PostToMainLoop(std::weak_ptr<Owner> owner, F action) {
    engine::MainLoop::Current().Post([owner = std::move(owner), action = std::move(action)]() mutable {
        if (auto self = owner.lock()) action(*self);
    });
}

}  // namespace ads::admob
