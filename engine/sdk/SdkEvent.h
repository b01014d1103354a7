#pragma once
// The ad SDK stand-ins raise their events on their callback threads.

#include "engine/core/ThreadSafeEvent.h"

namespace engine::sdk {

template <class... Args>
using SdkEvent = ThreadSafeEvent<Args...>;

}  // namespace engine::sdk
