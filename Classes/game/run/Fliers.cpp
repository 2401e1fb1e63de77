/*
 * Throws rewards out of broken things and a falling hero, moves them each frame and pays them out
 * on contact. A burst rolls for coins, power-ups and gold, and adds a diamond once the distance
 * has passed a drawn mark. Each item sits both in _flyItems and in the scene, and add, remove and
 * clear keep the two in step. After its first flight an item can be caught, can be pulled toward
 * the hero, and is dropped when it drifts too far left.
 */
#include "game/run/Fliers.h"

#include "data/GameLog.h"
#include "data/Random.h"
#include "game/run/Collision.h"

namespace run {

using engine::Vec2;

namespace {

struct CoinOdds {
  int kind;
  float below;  // the draw
};

// The limits are cumulative and tested in this order, so for an even draw from 0 to 1 the shares
// are 10% gold, 20% silver, 40% copper and 30% nothing.
constexpr CoinOdds COIN_ODDS[] = {
    {FlyItem::FLY_GOLD, 0.1f}, {FlyItem::FLY_SILVER, 0.3f}, {FlyItem::FLY_COPPER, 0.7f}};
constexpr float POWER_UP_CHANCE = 0.001f;  // of each
constexpr int SPECIAL_BLOCK_DRAWS = 5;
constexpr float SPECIAL_BLOCK_DIAMOND_CHANCE = 0.1f;
constexpr int DROPPED_COINS = 15;
constexpr int DROPPED_GOLD = 5;
// Origin and size, not two corners: targets start at x 200 and y 200 and reach toward x 1180 and y
// 520.
constexpr engine::Rect DROP_AREA{{200, 200}, {980, 320}};
constexpr float HOMING_LEAD = 2000;  // px/s

Vec2 drawDropTarget() {
  const float x = randomInt(DROP_AREA.size.width);
  const float y = randomInt(DROP_AREA.size.height);
  return DROP_AREA.origin + Vec2{x, y};
}

}  // namespace

void Fliers::addFlyItem(Vec2 point) {
  drawRewards(point);
  addDueDiamond(point);
}

void Fliers::addFlyItem(Vec2 from, int kind) {
  add(FlyItem::create(kind, from));
}

void Fliers::addSpecialBlockItems(Vec2 point) {
  for (int draw = 0; draw < SPECIAL_BLOCK_DRAWS; ++draw) drawRewards(point);
  if (randomFloat() <= SPECIAL_BLOCK_DIAMOND_CHANCE) addFlyItem(point, FlyItem::FLY_DIAMOND);
}

void Fliers::addDeadFlyItem() {
  const auto drop = [this](int kind) {
    add(FlyItem::create(kind, _stage.hero.getPosition(), drawDropTarget()));
  };
  for (int coin = 0; coin < DROPPED_COINS; ++coin) {
    // Only the kinds of COIN_ODDS are used here; its limits play no part in this draw.
    drop(_stage.rules.throwsPointCoins ? randomElement(COIN_ODDS).kind : FlyItem::FLY_SGOLD);
  }
  for (int coin = 0; coin < DROPPED_GOLD; ++coin) drop(FlyItem::FLY_SGOLD);
  drop(FlyItem::FLY_UNMATCHED);
}

void Fliers::update(float dt) {
  // Walks a copy, since remove erases from _flyItems while the loop runs.
  for (FlyItem* flier : List(_flyItems)) {
    flier->run(dt);
    if (flier->arrived && heroHitsNode(_stage.hero, *flier)) {
      _rewards.grantFlier(flier->type, flier->getPosition());
      remove(flier);
      // The item has left the list and the scene, so the pull and the edge test must not see it.
      continue;
    }
    if (flier->arrived) attract(*flier, dt);
    if (flier->getPositionX() < DROPPED_BELOW_X) remove(flier);
  }
}

void Fliers::hover(float dt) {
  for (FlyItem* flier : _flyItems) {
    // Read before run, so an item that arrives in this very step keeps the x it has just reached,
    // and only those already there are put back.
    const bool staysPut = flier->arrived;
    const float x = flier->getPositionX();
    flier->run(dt);
    if (staysPut) flier->setPositionX(x);
  }
}

void Fliers::clear() {
  for (FlyItem* flier : std::exchange(_flyItems, {})) flier->removeFromParent();
}

void Fliers::add(FlyItem* flier) {
  _flyItems.push_back(flier);
  _stage.scene.addChild(flier, z::FLIERS);
}

void Fliers::remove(FlyItem* flier) {
  flier->removeFromParent();
  std::erase(_flyItems, flier);
}

void Fliers::drawRewards(Vec2 point) {
  if (_stage.rules.throwsPointCoins) drawCoin(point);
  drawPowerUp(point);
  if (randomFloat() >= _stage.loadout.goldFlierChance) return;
  for (int count = 0; count < _stage.loadout.goldFlierCount; ++count) {
    addFlyItem(point, FlyItem::FLY_SGOLD);
  }
}

void Fliers::drawCoin(Vec2 point) {
  const float draw = randomFloat();
  for (const auto [kind, below] : COIN_ODDS) {
    if (draw < below) return addFlyItem(point, kind);
  }
}

void Fliers::drawPowerUp(Vec2 point) {
  const std::vector<int>& kinds = _stage.rules.thrownPowerUps;
  // One draw serves all kinds, each owning a slice 0.001 wide: 0.0015 gives index 1, the second
  // kind, while 0.5 gives index 500, past the list, and nothing is thrown.
  const auto index = static_cast<size_t>(randomFloat() / POWER_UP_CHANCE);
  if (index < kinds.size()) addFlyItem(point, kinds[index]);
}

// One diamond falls due somewhere in every other window of the distance.
void Fliers::addDueDiamond(Vec2 point) {
  if (_totals.distance < _nextFlyDiamondDistance) return;
  if (_nextFlyDiamondDistance > 0) addFlyItem(point, FlyItem::FLY_DIAMOND);

  const float window = (1 - _stage.loadout.flyDiamondCut) * _stage.rules.flyDiamondInterval;
  // Picks the next odd-numbered window, which always lies ahead. With a window of 1000 and a
  // distance of 1500, 2500 / 1000 * 0.5 is 1.25, cut to 1, so the mark is drawn from 3000 to 4000;
  // at 3200 it is 2.1, cut to 2, and the range starts at 5000.
  const int pairsPassed = static_cast<int>((window + _totals.distance) / window * 0.5f);
  const int from = static_cast<int>(2 * pairsPassed * window + window);
  const int until = static_cast<int>(from + window);
  _nextFlyDiamondDistance = from + randomInt(until - from);
  gameLog.debug("_nextFlyDiamondDistance  {:f}", _nextFlyDiamondDistance);
}

void Fliers::attract(FlyItem& flier, float dt) const {
  const bool isDrawnBySkill =
      flier.type == FlyItem::FLY_SGOLD && _stage.loadout.isFlag(SKILL_BIG_GOLD_MAGNET);
  // Once set, the pull outlasts the magnet that began it. An item already past the left edge
  // cannot start to be pulled.
  if (flier.getPositionX() > 0 && (_powerUps.attracts() || isDrawnBySkill)) flier.attracted = true;
  if (!flier.attracted) return;
  const Vec2 from = flier.getPosition();
  const float speed = _stage.pace + HOMING_LEAD;
  // At a pace of 500 and a frame of 0.02 seconds the step is 2500 * 0.02, or 50 px.
  flier.setPosition(from + homingStep(from, _stage.hero.getPosition(), speed * dt));
}

}  // namespace run
