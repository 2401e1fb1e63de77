/*
 * Turns picture times into whole steps, rounded up, and into a fraction for drawing between the
 * last two.
 */
#include "host/FramePacer.h"

#include <algorithm>

namespace host {

int FramePacer::takeStepsFor(Clock::time_point shown) {
  if (shown <= _lastStep) return 0;
  // At an interval of 10, a picture 21 past the last step gives 30 / 10 = 3 steps.
  const auto due = (shown - _lastStep + _interval - Clock::duration(1)) / _interval;
  _lastStep += due * _interval;  // in step with the moments before, whatever was lost
  return static_cast<int>(std::min<Clock::rep>(due, MOST_STEPS_PER_PICTURE));
}

float FramePacer::stepFraction(Clock::time_point shown) const {
  const std::chrono::duration<float> sinceSecondLast = shown - (_lastStep - _interval);
  return std::clamp(sinceSecondLast / _interval, 0.0f, 1.0f);
}

}  // namespace host
