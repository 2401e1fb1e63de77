#pragma once

#include <vector>

namespace run {

// A copy of a list, back to front, for a loop that takes elements out of the list itself.
template <class T>
std::vector<T> lastToFirst(const std::vector<T>& list) {
  return {list.rbegin(), list.rend()};
}

}  // namespace run
