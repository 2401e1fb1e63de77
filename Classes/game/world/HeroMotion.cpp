/*
 * Computes the hero's next position from plain numbers, without touching a node. The free
 * functions keep no state: the caller holds position and speed and passes them in again.
 * `FeverFlight` does carry state from frame to frame, so one flight needs one object that is
 * stepped in order.
 */
#include "game/world/HeroMotion.h"

#include "core/Angles.h"

using engine::Vec2;

namespace motion {
namespace {

constexpr float CATCH_UP_ACCELERATION = 100;
constexpr float EASING_DISTANCE = 200;
constexpr float EASING_SLOWDOWN = 150;

constexpr float STRAIGHT_DOWN = 180;
constexpr float RELEASE_ANGLE = 315;

constexpr float HOVER_DEGREES_PER_SECOND = 100;
constexpr float HOVER_CREST_TIME = 0.9f;
constexpr float HOVER_TROUGH_TIME = 2.7f;

}  // namespace

void slideHome(float& x, float& catchUpSpeed, float dt) {
  const float gap = HOME_X - x;
  if (gap <= 0) return;
  // Runs from 0 at 200 px or more to 1 at home. At a gap of 100 it is 0.5, which limits the speed
  // to 200 - 75 = 125.
  const float nearness = std::max(1 - gap / EASING_DISTANCE, 0.0f);
  const float limit = TOP_CATCH_UP_SPEED - nearness * EASING_SLOWDOWN;
  catchUpSpeed = std::min(catchUpSpeed + CATCH_UP_ACCELERATION * dt, limit);
  x = std::min(x + catchUpSpeed * dt, HOME_X);
}

bool isAnchorBehind(Vec2 hero, Vec2 anchor) {
  return angleDegrees(hero, anchor) > STRAIGHT_DOWN;
}

bool isSwingOver(Vec2 hero, Vec2 anchor) {
  // A rope that leans back by 60 degrees reads 300 and is over; one at 30 degrees reads 330 and
  // still holds.
  return isAnchorBehind(hero, anchor) && angleDegrees(hero, anchor) < RELEASE_ANGLE;
}

float swingHeight(float x, Vec2 anchor, float ropeLength) {
  const double across = x - anchor.x;
  const double length = ropeLength;
  // With a rope of 500 and 300 px across, the hero hangs 400 below the anchor. The 0 keeps the
  // root from a negative number when the rope is too short.
  return static_cast<float>(anchor.y - std::sqrt(std::max(length * length - across * across, 0.0)));
}

float springHeight(Vec2 point, Vec2 start, float heroHeight) {
  const float peak = point.y + SPRING_HEIGHT;
  if (point.x >= 0) {
    // The glide is a straight line: after 495 of its 990 px the hero has lost 125 of the 250.
    return peak - point.x / SPRING_GLIDE_LENGTH * SPRING_GLIDE_DROP - heroHeight / 2;
  }
  const float climb = peak - start.y - 2 * heroHeight / 3;
  // Rises from 0 at `start`: from -240, a point at -180 gives 0.25. `start.x` has to be below 0
  // here, as it is for a point that scrolled on from it and is still negative.
  const float progress = (point.x - start.x) / -start.x;
  return start.y + climb * (10 * progress / 3 - 20 * progress * progress / 9);
}

float FeverFlight::step(float y, bool isClimbing, float dt) {
  // Changing direction drops the old acceleration at once, while `speed` carries over and gives
  // the inertia.
  aspeed = isClimbing ? std::min(std::max(aspeed, 0.0f) + dt * aaspeed, maxaspeed)
                      : std::max(std::min(aspeed, 0.0f) - dt * aaspeed, -maxaspeed);
  speed = std::clamp(speed + dt * aspeed, -maxspeed, maxspeed);

  const float centre = y - dy;
  if ((centre > FLOOR && speed <= 0) || (centre < CEILING && speed >= 0)) {
    // The hover that ends this move starts from the offset that the move leaves.
    const float height = centre + dt * speed + dy;
    // The clock is set to match the offset: 0.9 s is 90 degrees, the crest at +50, and 2.7 s is
    // 270 degrees, the trough at -50. The first hover frame therefore goes on without a jump.
    dtime = isClimbing ? HOVER_CREST_TIME : HOVER_TROUGH_TIME;
    dy = isClimbing ? HOVER : -HOVER;
    return height;
  }
  dtime += dt;
  dy = HOVER * sinDeg(dtime * HOVER_DEGREES_PER_SECOND);
  speed = 0;
  return centre + dy;
}

}  // namespace motion
