#include "host/FramePacer.h"

namespace host {

int FramePacer::takeDueSteps(Clock::time_point now) {
  if (now < _nextStep) return 0;
  const auto due = 1 + (now - _nextStep) / _interval;
  if (due > MOST_STEPS_PER_PICTURE) {
    _nextStep = now + _interval;
    return MOST_STEPS_PER_PICTURE;
  }
  _nextStep += due * _interval;
  return static_cast<int>(due);
}

}  // namespace host
