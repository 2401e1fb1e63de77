#pragma once

#include "game/run/World.h"

namespace run {

// What a loadout hands out by the clock: a new shield, an escalator, a spell of coin conversion.
class Grants {
 public:
  explicit Grants(World& world)
      : _world(world), _nextChangeTime(world.stage.loadout.changeInterval) {}

  void update();

 private:
  static constexpr float ESCALATOR_INTERVAL = 30;

  void grantEscalator();
  void grantChange();

  World& _world;
  float _nextEscalatorTime = ESCALATOR_INTERVAL;
  float _nextChangeTime;
};

}  // namespace run
