#pragma once

#include "engine/base/Geometry.h"

// How the hero moves, as plain arithmetic: `MyHero` follows these rules, and so can anything that
// wants to look ahead. Lengths are px, times are seconds, and y is the middle of the hero's box.
namespace motion {

// --- Sliding to its place on the screen ---

inline constexpr float HOME_X = 400;
inline constexpr float TOP_CATCH_UP_SPEED = 200;

// One step toward `HOME_X`, which gathers speed and eases off near the end.
void slideHome(float& x, float& catchUpSpeed, float dt);

// --- Jumping and falling ---

inline constexpr float GRAVITY = 3350;
inline constexpr float GROUND_JUMP_SPEED = 1000;
inline constexpr float AIR_JUMP_SPEED = 850;

constexpr void fall(float& y, float& vy, float dt) {
  y += dt * vy;
  vy -= dt * GRAVITY;
}

constexpr bool passesApex(float vy, float dt) {
  return vy > 0 && vy - dt * GRAVITY < 0;
}

// --- Swinging on the hook ---

inline constexpr float SWING_THROW_SPEED = 1000;

// Letting go with the anchor behind throws the hero up.
bool isAnchorBehind(engine::Vec2 hero, engine::Vec2 anchor);

// The hero lets go by itself once the rope leans back by more than 45 degrees.
bool isSwingOver(engine::Vec2 hero, engine::Vec2 anchor);

// The height on the rope's circle; level with the anchor when that is out of the rope's reach.
float swingHeight(float x, engine::Vec2 anchor, float ropeLength);

// --- The springboard arc, which goes by px scrolled: it rises below 0, then glides ---

inline constexpr float SPRING_RISE_LENGTH = 240;
inline constexpr float SPRING_HEIGHT = 480;
inline constexpr float SPRING_GLIDE_LENGTH = 990;
inline constexpr float SPRING_GLIDE_DROP = 250;

// `point` is (px scrolled, the springboard's y); `start` is (their first value, the hero's y then).
float springHeight(engine::Vec2 point, engine::Vec2 start, float heroHeight);

// --- The dragon's flight ---

// Hold to climb and let go to sink, with inertia; at the top and the bottom it hovers.
struct FeverFlight {
  static constexpr float aaspeed = 3000;    // px/s³
  static constexpr float maxaspeed = 1000;  // px/s²
  static constexpr float maxspeed = 400;
  static constexpr float FLOOR = 100;  // bounds of the hover's centre
  static constexpr float CEILING = 620;
  static constexpr float HOVER = 50;

  // The height after one more frame.
  float step(float y, bool isClimbing, float dt);

  float aspeed = 0;
  float speed = 0;
  float dy = 0;     // the hover's offset from its centre
  float dtime = 0;  // the hover's clock
};

}  // namespace motion
