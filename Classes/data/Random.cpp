#include "data/Random.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int64_t BITS_RANGE = int64_t{1} << 31;

}  // namespace

int randomInt(int most, int32_t bits) {
  return static_cast<int>((int64_t{most} + 1) * bits / BITS_RANGE);
}

float randomFloat(int32_t bits) {
  // The highest draws round up to 1 in single precision.
  return std::min(static_cast<float>(bits) / BITS_RANGE, std::nextafter(1.0f, 0.0f));
}
