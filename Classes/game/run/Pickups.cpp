/*
 * Walks the current piece's coins and items from last to first, so that collected ones can be
 * removed on the way. A touched pickup is granted and removed at once; the others may be
 * converted, if coins, and are then drawn towards the hero. The power-ups decide whether
 * conversion and the magnet apply.
 */
#include "game/run/Pickups.h"

#include <algorithm>

#include "game/run/Walk.h"

namespace run {
namespace {

constexpr float COINS_FROM_X = -100;
constexpr float COINS_UNTIL_X = 1300;
constexpr float MAGNET_REACH = 1200;
constexpr float LEAST_HOMING_SPEED = 2000;

// A conversion that lasts the whole run spreads out from the hero, and then works unseen.
constexpr float CHANGE_REACH = 1200;
constexpr float CHANGE_SPREADS_AFTER = 5;  // seconds
constexpr float CHANGE_SPREAD_SPEED = 400;
constexpr float CHANGE_UNSEEN_AFTER = 7;

int goldFormOf(int kind) {
  switch (kind) {
    case MyCoin::COIN_SILVER:
    case MyCoin::COIN_COPPER: return MyCoin::COIN_GOLD;
    case MyCoin::COIN_SILVER1:
    case MyCoin::COIN_COPPER1: return MyCoin::COIN_GOLD1;
    // Other kinds come back unchanged, which convert() takes to mean that there is nothing to do.
    default: return kind;
  }
}

}  // namespace

void Pickups::collectCoins(float dt) {
  MyMap& map = _stage.course.curMap();
  const float reach = std::max(itemReach(), _stage.isFever ? _stage.rules.feverCoinReach : 0);
  for (MyCoin* coin : lastToFirst(map.coinList)) {
    const Box box = boxOf(*coin, map.getPositionX());
    if (box.centre.x < COINS_FROM_X || box.centre.x > COINS_UNTIL_X) continue;
    if (heroHitsRect(_stage.hero, box)) {
      _rewards.grantCoin(*coin, box.centre);
      map.removeCoin(coin);
      continue;
    }
    if (_powerUps.isChanging()) convert(*coin);
    // Attraction sticks: once caught, a coin keeps homing even after the magnet has run out.
    coin->attracted = coin->attracted || isWithin(reach, *coin);
    if (coin->attracted) pull(*coin, dt);
  }
}

void Pickups::collectItems(float dt) {
  MyMap& map = _stage.course.curMap();
  for (MyItem* item : lastToFirst(map.itemList)) {
    const Box box = boxOf(*item, map.getPositionX());
    if (box.centre.x > SCREEN_RIGHT) continue;
    if (heroHitsRect(_stage.hero, box)) {
      _rewards.grantItem(item->type, box.centre);
      map.removeItem(item);
      continue;
    }
    item->attracted = item->attracted || isWithin(itemReach(), *item);
    if (item->attracted) pull(*item, dt);
  }
}

void Pickups::convert(MyCoin& coin) {
  const int gold = goldFormOf(coin.type);
  if (gold == coin.type) return;
  // A timed conversion counts as 0 s, so its reach stays at 1200. For a whole-run one, 6 s of play
  // give (6 - 5) * 400 = 400 more, or 1600, and after 7 s distance no longer matters.
  const float spreadTime = _powerUps.changeWholeRun ? _stage.playTime : 0;
  const float spread = std::max(spreadTime - CHANGE_SPREADS_AFTER, 0.0f) * CHANGE_SPREAD_SPEED;
  if (spreadTime > CHANGE_UNSEEN_AFTER) {
    coin.setType(gold, false);
  } else if (isWithin(CHANGE_REACH + spread, coin)) {
    coin.setType(gold, true);
  }
}

float Pickups::itemReach() const {
  return _powerUps.attracts() ? MAGNET_REACH : _stage.rules.idleReach;
}

// The reach is the full side of a square round the hero, so 1200 extends 600 px each way. At 0
// nothing is within reach.
bool Pickups::isWithin(float reach, const engine::Node& pickup) const {
  return reach > 0 && boxesOverlap({_stage.hero.getPosition(), {reach, reach}},
                                   boxOf(pickup, _stage.course.mapX()));
}

void Pickups::pull(engine::Node& pickup, float dt) const {
  // The floor of 2000 px/s holds until run speed and lead exceed it together: 900 + 600 still
  // gives 2000, but 1800 + 600 gives 2400.
  const float speed = std::max(_stage.runSpeed + _stage.rules.homingLead, LEAST_HOMING_SPEED);
  const engine::Vec2 from = boxOf(pickup, _stage.course.mapX()).centre;
  pickup.setPosition(pickup.getPosition() +
                     homingStep(from, _stage.hero.getPosition(), speed * dt));
}

}  // namespace run
