/*
 * Lets off one burst for each call and answers how long to wait. No timer runs here, so whoever
 * calls `letOff` must call it again after that delay.
 */
#include "core/Fireworks.h"

#include "data/Random.h"
#include "engine/anim/ParticleSystem.h"

namespace fireworks {
namespace {

constexpr engine::Vec2 CORNER{160, 160};
constexpr int WIDTH = 960;
constexpr int HEIGHT = 400;
constexpr int Z_ORDER = 1000;
constexpr float LEAST_DELAY = 0.6f;
constexpr float DELAY_SPREAD = 0.4f;

}  // namespace

engine::Vec2 randomPlace() {
  const float x = CORNER.x + randomInt(WIDTH);
  const float y = CORNER.y + randomInt(HEIGHT);
  return {x, y};
}

void burst(engine::Node& parent, engine::Vec2 position) {
  engine::ParticleSystem* fireworks = engine::ParticleSystem::create("effect/fireworks.plist");
  fireworks->setPosition(position);
  // No pointer to the burst is kept, so it has to take itself off the parent.
  fireworks->removeWhenDone();
  parent.addChild(fireworks, Z_ORDER, "effect");
}

float nextDelay() {
  // A random share of 0.5 gives 0.6 + 0.4 * 0.5 = 0.8 seconds.
  return LEAST_DELAY + DELAY_SPREAD * randomFloat();
}

float letOff(engine::Node& parent) {
  burst(parent, randomPlace());
  return nextDelay();
}

}  // namespace fireworks
