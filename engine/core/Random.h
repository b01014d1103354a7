#pragma once
// The platform's random integers: uniform, from one generator per thread seeded by the system.
// Tests may seed the calling thread's generator to repeat a sequence.

namespace engine {

class Random {
public:
    // A uniformly drawn integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    static void Seed(unsigned seed);
};

}  // namespace engine
