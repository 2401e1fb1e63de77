#pragma once

#include "game/run/World.h"

namespace run {

// The speed of the extreme rules. Crystals fill the gauge, which decays when none has come for a
// while; a full gauge is then spent on a faster stretch, with clouds over every gap.
class SpeedMode {
 public:
  explicit SpeedMode(World& world);

  // Eases the run toward the speed that is called for.
  void updateSpeed();

  void updateGauge(float dt);

 private:
  void spend(float dt);
  void charge(float dt);

  World& _world;
  Stage& _stage;
  engine::Node* _speedlight = nullptr;  // in high quality only
};

}  // namespace run
