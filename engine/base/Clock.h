#pragma once

#include <chrono>
#include <cstdint>

// The wall clock. All game time passes through here, so that a test can set it. Safe on any thread.
namespace engine {

// Time since 1970-01-01 00:00 UTC.
std::chrono::microseconds wallClock();

inline int64_t wallClockSeconds() {
  return std::chrono::floor<std::chrono::seconds>(wallClock()).count();
}

inline int64_t wallClockMillis() {
  return std::chrono::floor<std::chrono::milliseconds>(wallClock()).count();
}

// Detaches the clock from the system's: it shows `time` until it is set again.
void setWallClock(std::chrono::microseconds time);

}  // namespace engine
