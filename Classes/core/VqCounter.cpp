/*
 * Time only accumulates in `run`, and the number is worked out from it on demand.
 */
#include "core/VqCounter.h"

namespace vq {

VqCounter VqCounter::create(float from, float to, float duration, float threshold) {
  VqCounter counter;
  counter.init(from, to, duration, threshold);
  return counter;
}

bool VqCounter::init(float from, float to, float duration, float threshold) {
  _time = 0;
  _from = from;
  _to = to;
  // A zero duration is complete at once, so `getNumber` never divides by it.
  _duration = from == to ? 0 : duration;
  if ((from < threshold && threshold < to) || (to < threshold && threshold < from)) {
    // From 0 to 100 in 2 seconds with a threshold of 50, the factor is 50 / 50 + 1 = 2: 50 is
    // reached after 2 seconds and 100 after 4. Counting down gives the same positive factor.
    _duration *= (to - threshold) / (threshold - from) + 1;
  }
  return true;
}

void VqCounter::run(float dt) {
  if (!isComplete()) _time += dt;
}

float VqCounter::getNumber() const {
  return isComplete() ? _to : _from + (_to - _from) * (_time / _duration);
}

}  // namespace vq
