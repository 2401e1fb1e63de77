#pragma once

#include "game/run/Gauge.h"
#include "game/run/PowerUps.h"

namespace run {

// What each coin, power-up and flier gives the hero who picks it up at a point of the screen.
class Rewards {
 public:
  Rewards(Stage& stage, Tally& tally, Gauge& gauge, PowerUps& powerUps)
      : _stage(stage), _tally(tally), _gauge(gauge), _powerUps(powerUps) {}

  void grantCoin(const MyCoin& coin, engine::Vec2 point);
  void grantItem(int kind, engine::Vec2 point);
  void grantFlier(int kind, engine::Vec2 point);

 private:
  void grantPointCoin(int points);
  void grantTreasure(const MyCoin& coin, engine::Vec2 point);
  void grantFlyingPoints(int points, engine::Vec2 point);
  void grantGold(int amount, engine::Vec2 point);
  void grantDiamond(engine::Vec2 point);
  void grantFlyingItem(int kind, engine::Vec2 point);
  bool takesEffect(int item) const;
  void applyItem(int kind, engine::Vec2 point);

  Stage& _stage;
  Tally& _tally;
  Gauge& _gauge;
  PowerUps& _powerUps;
};

}  // namespace run
