/*
 * Gives the system's time in microseconds, or the fixed time last passed to `setWallClock`.
 */
#include "engine/base/Clock.h"

#include <atomic>

namespace engine {
namespace {

using std::chrono::microseconds;

constexpr microseconds FOLLOWS_SYSTEM = microseconds::min();
std::atomic<microseconds> setTime = FOLLOWS_SYSTEM;

}  // namespace

microseconds wallClock() {
  // Read once, so that a change from another thread cannot fall between the test and the return.
  const microseconds time = setTime;
  if (time != FOLLOWS_SYSTEM) return time;
  return std::chrono::floor<microseconds>(std::chrono::system_clock::now().time_since_epoch());
}

void setWallClock(microseconds time) {
  setTime = time;
}

}  // namespace engine
