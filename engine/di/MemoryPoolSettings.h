#pragma once
// How a memory pool starts and grows.

namespace engine {

enum class PoolExpandMethod {
    OneAtATime,  // one new item whenever none is free (no maximum)
    Double,      // as many new items as the pool already has
    Disabled,    // a fixed size: spawning with none free is an error
};

struct MemoryPoolSettings {
    int initialSize = 0;
    PoolExpandMethod expandMethod = PoolExpandMethod::OneAtATime;
};

}  // namespace engine
