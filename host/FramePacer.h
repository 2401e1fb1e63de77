#pragma once

#include <chrono>

namespace host {

// Decides when the game steps: at a fixed rate, however often the screen shows a picture.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // Keeps a slow screen at full speed. Time lost beyond that is a stall, and is not replayed.
  static constexpr int MOST_STEPS_PER_PICTURE = 4;

  FramePacer(Clock::duration interval, Clock::time_point start)
      : _interval(interval), _nextStep(start) {}

  // Until then there is nothing to do.
  Clock::time_point nextStep() const { return _nextStep; }

  // How many steps to take before the next picture.
  int takeDueSteps(Clock::time_point now);

 private:
  Clock::duration _interval;
  Clock::time_point _nextStep;
};

}  // namespace host
