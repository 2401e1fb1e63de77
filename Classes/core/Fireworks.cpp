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

float letOff(engine::Node& parent) {
  const float x = CORNER.x + randomInt(WIDTH);
  const float y = CORNER.y + randomInt(HEIGHT);
  engine::ParticleSystem* burst = engine::ParticleSystem::create("effect/fireworks.plist");
  burst->setPosition({x, y});
  burst->removeWhenDone();
  parent.addChild(burst, Z_ORDER, "effect");
  return LEAST_DELAY + DELAY_SPREAD * randomFloat();
}

}  // namespace fireworks
