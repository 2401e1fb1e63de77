#pragma once

namespace legacy {

// Answers true, and starts again, each time the timer has reached the interval.
inline bool isDue(float& timer, float interval, float dt) {
  timer += dt;
  if (timer < interval) return false;
  timer = 0;
  return true;
}

}  // namespace legacy
