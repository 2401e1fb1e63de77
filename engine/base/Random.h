#pragma once

#include <cstdint>

// The random numbers that decide play. Main thread only; particles have a generator of their own.
namespace engine {

// A uniform integer from 0 to 2^31 - 1.
int32_t randomBits();

void seedRandom(int64_t seed);

}  // namespace engine
