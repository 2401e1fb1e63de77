/*
 * Turns directions into degrees and degrees into sines and cosines.
 */
#include "core/Angles.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

}  // namespace

float angleDegrees(engine::Vec2 from, engine::Vec2 to) {
  const engine::Vec2 way = to - from;
  // Passing x before y measures clockwise from up: a way of (1, 0) gives 90, and (-1, 0) gives
  // -90, which becomes 270. Equal points give 0.
  const double degrees = std::atan2(double{way.x}, double{way.y}) / RADIANS_PER_DEGREE;
  return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

float sinDeg(float degrees) {
  return static_cast<float>(std::sin(degrees * RADIANS_PER_DEGREE));
}

float cosDeg(float degrees) {
  return static_cast<float>(std::cos(degrees * RADIANS_PER_DEGREE));
}
