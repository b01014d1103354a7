/*
 * Draws uniform integers from a generator that each thread owns, so no lock is needed and Seed
 * affects only the calling thread.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937& ThreadGenerator() {
    thread_local std::mt19937 generator{std::random_device{}()};
    return generator;
}
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    // Range(0, 3) gives 0, 1 or 2; an empty or reversed range gives its lower bound without
    // drawing a number.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(ThreadGenerator());
}

void Random::Seed(unsigned seed) {
    ThreadGenerator().seed(seed);
}

}  // namespace engine
