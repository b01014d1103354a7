/*
 * Simulates a slow start-up step with a delay in a static coroutine that holds the service alive
 * until its flag is set.
 */
#include "frame/services/TestLongInitializationService.h"

#include <iostream>

#include "engine/scene/KeepAlive.h"
#include "engine/tasks/Waits.h"

namespace frame {

engine::Task<void> TestLongInitializationService::Init() {
    if (_isInitialized) {
        std::cout << "LongInitializationService is already initialized." << std::endl;
        return engine::CompletedTask();
    }
    // The flag changes only after the delay, so another Init within those two seconds starts a
    // wait of its own.
    return InitializeAsync(engine::KeepAlive(*this));
}

engine::Task<void> TestLongInitializationService::InitializeAsync(
    std::shared_ptr<TestLongInitializationService> self) {
    co_await engine::Delay(2.0);
    self->_isInitialized = true;
}

}  // namespace frame
