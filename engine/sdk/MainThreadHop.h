#pragma once
// The stand-ins keep their state on the main thread. A call made on another thread (an app handler
// running on the SDK's callback thread, say) is moved to the main loop instead of touching it there.

#include <utility>

#include "engine/core/MainLoop.h"

namespace engine::sdk {

// True when the action was posted to the main loop (the caller then returns at once).
template <class F>
bool PostIfOffMainThread(F&& action) {
    if (MainLoop::OnMainThread()) return false;
    MainLoop::Current().Post(std::forward<F>(action));
    return true;
}

}  // namespace engine::sdk
