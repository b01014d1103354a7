#pragma once
// Widget events (a button's click, a toggle's new value) are plain events: Subscribe returns a
// connection that ends the subscription when it is destroyed.

#include "engine/core/Event.h"

namespace engine {

template <class... Args>
using UiEvent = Event<Args...>;

}  // namespace engine
