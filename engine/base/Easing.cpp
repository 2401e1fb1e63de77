/*
 * Computes the curve for each `Ease`. Each starts at 0 and arrives at 1, or very near it, though
 * `Back` and `Elastic` pass 1 on the way.
 */
#include "engine/base/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

float overshoot(float progress) {
  constexpr float PULL = 1.7f;
  const float left = progress - 1;
  // Halfway through, this gives about 1.09, already beyond the end.
  return 1 + left * left * ((PULL + 1) * left + PULL);
}

float bounce(float progress) {
  constexpr float QUARTER_TURNS = 7;
  const float damping = (1 - progress) * (1 - progress);
  // The end is touched wherever the cosine is 0, first at a progress of about 0.38. Taking the
  // absolute value turns each crossing into a bounce.
  return 1 - damping * std::abs(std::cos(progress * progress * QUARTER_TURNS * PI / 2));
}

float elastic(float progress) {
  constexpr float PERIOD = 0.3f;
  constexpr float DECAY = 10;
  // The swing has not quite died out at progress 1, where the result is about 1.0005.
  return 1 - std::exp2(-DECAY * progress) * std::cos(progress * 2 * PI / PERIOD);
}

}  // namespace

float eased(Ease ease, float progress) {
  switch (ease) {
    case Ease::Linear: break;
    case Ease::In: return progress * progress;
    case Ease::Out: return progress * (2 - progress);
    case Ease::InOut: return (1 - std::cos(progress * PI)) / 2;
    case Ease::Back: return overshoot(progress);
    case Ease::Bounce: return bounce(progress);
    case Ease::Elastic: return elastic(progress);
    case Ease::Hold: return progress < 1 ? 0 : 1;
  }
  return progress;
}

}  // namespace engine
