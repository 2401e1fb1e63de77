#pragma once

#include <chrono>

namespace host {

// Decides when the game steps: at a fixed rate, however often the screen shows a picture. Each step
// stands for a moment, and a picture is drawn between the moments of the last two.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // Keeps a slow screen at full speed. Time lost beyond that is a stall, and is not replayed.
  static constexpr int MOST_STEPS_PER_PICTURE = 4;

  // The game stands at `start` before its first step.
  FramePacer(Clock::duration interval, Clock::time_point start)
      : _interval(interval), _lastStep(start) {}

  // How many steps to take for a picture that shows at `shown`: until the last one's moment is no
  // earlier, so that the game runs ahead of the screen by less than a step.
  int takeStepsFor(Clock::time_point shown);

  // Where `shown` lies from the second-last step's moment (0) to the last one's (1).
  float stepFraction(Clock::time_point shown) const;

  Clock::time_point lastStep() const { return _lastStep; }

 private:
  Clock::duration _interval;
  Clock::time_point _lastStep;
};

}  // namespace host
