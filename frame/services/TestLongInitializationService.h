#pragma once
#include <memory>

#include "engine/tasks/Task.h"

namespace frame {

// A start-up service that only waits: it stands where real initialisation will go.
class TestLongInitializationService : public std::enable_shared_from_this<TestLongInitializationService> {
public:
    // About 2 seconds of game time the first time; at once (with a console line) afterwards.
    engine::Task<void> Init();
    bool IsInitialized() const { return _isInitialized; }

private:
    static engine::Task<void> InitializeAsync(std::shared_ptr<TestLongInitializationService> self);
    bool _isInitialized = false;
};

}  // namespace frame
