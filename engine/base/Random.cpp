/*
 * Draws from the C library's lrand48 sequence; equal seeds repeat it.
 */
#include "engine/base/Random.h"

#include <cstdlib>

namespace engine {

int32_t randomBits() {
  return static_cast<int32_t>(lrand48());
}

void seedRandom(int64_t seed) {
  srand48(seed);
}

}  // namespace engine
