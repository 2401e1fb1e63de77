#pragma once

#include "game/run/Collision.h"
#include "game/run/Rewards.h"

namespace run {

// The coins and power-ups of the current chunk: the hero collects those that it touches, and
// converts and draws in those that are near.
class Pickups {
 public:
  Pickups(Stage& stage, const PowerUps& powerUps, Rewards& rewards)
      : _stage(stage), _powerUps(powerUps), _rewards(rewards) {}

  void collectCoins(float dt);
  void collectItems(float dt);

 private:
  void convert(MyCoin& coin);
  float itemReach() const;
  bool isWithin(float reach, const engine::Node& pickup) const;
  void pull(engine::Node& pickup, float dt) const;

  Stage& _stage;
  const PowerUps& _powerUps;
  Rewards& _rewards;
};

}  // namespace run
