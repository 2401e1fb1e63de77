#pragma once

#include <vector>

#include "game/run/Rewards.h"
#include "game/world/FlyItem.h"

namespace run {

// The rewards that fly out of whatever breaks, and out of a hero who goes down.
class Fliers {
 public:
  using List = std::vector<engine::Handle<FlyItem>>;

  Fliers(Stage& stage, const Totals& totals, const PowerUps& powerUps, Rewards& rewards)
      : _stage(stage), _totals(totals), _powerUps(powerUps), _rewards(rewards) {}

  const List& flyItems() const { return _flyItems; }

  // One burst: perhaps a coin, a power-up and gold, and a diamond when one is due.
  void addFlyItem(engine::Vec2 point);
  void addFlyItem(engine::Vec2 from, int kind);
  void addSpecialBlockItems(engine::Vec2 point);
  void addDeadFlyItem();

  void update(float dt);

  // While the world stands still, those that have arrived bob in place.
  void hover(float dt);

  void clear();

 private:
  void add(FlyItem* flier);
  void remove(FlyItem* flier);
  void drawRewards(engine::Vec2 point);
  void drawCoin(engine::Vec2 point);
  void drawPowerUp(engine::Vec2 point);
  void addDueDiamond(engine::Vec2 point);
  void attract(FlyItem& flier, float dt) const;

  Stage& _stage;
  const Totals& _totals;
  const PowerUps& _powerUps;
  Rewards& _rewards;
  List _flyItems;
  float _nextFlyDiamondDistance = -1;  // metres; the first burst only sets it
};

}  // namespace run
