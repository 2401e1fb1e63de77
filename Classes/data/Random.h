#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/Random.h"

// An integer from 0 to `most` inclusive, each equally likely.
int randomInt(int most, int32_t bits = engine::randomBits());

// From 0 up to, but never, 1.
float randomFloat(int32_t bits = engine::randomBits());

// One element of a list that is not empty.
template <class List>
auto randomElement(const List& list) {
  return list[randomInt(static_cast<int>(std::size(list)) - 1)];
}
