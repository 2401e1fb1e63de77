/*
 * Turns a pickup into its effects on the tally, the gauge, the power-ups and the hero, with the
 * sound or number that goes with it. Coins, items and fliers enter by separate methods; the run's
 * rules decide what coins and items are worth, while points, gold and diamonds from fliers are
 * paid under any rules. Fliers that carry a power-up are translated to the matching item kind and
 * end in applyItem(), as ground items do.
 */
#include "game/run/Rewards.h"

#include <algorithm>

#include "data/DataCompute.h"

namespace run {

using engine::Vec2;

namespace {

constexpr float CHANGE_SECONDS = 8;
constexpr float MAGNET_PULSE_SECONDS = 0.3f;
constexpr float GAUGE_PER_CRYSTAL = 6;
constexpr int FLYING_GOLD_POINTS = 100;
constexpr int FLYING_SILVER_POINTS = 50;
constexpr int FLYING_COPPER_POINTS = 20;

// Both tests are ranges, so gold, silver and copper must stay next to each other in the enum, in
// each of the two sets.
bool isPointCoin(int kind) {
  return (kind >= MyCoin::COIN_GOLD && kind <= MyCoin::COIN_COPPER) ||
         (kind >= MyCoin::COIN_GOLD1 && kind <= MyCoin::COIN_COPPER1);
}

}  // namespace

void Rewards::grantCoin(const MyCoin& coin, Vec2 point) {
  if (isPointCoin(coin.type)) {
    if (_stage.rules.pointCoinsScore) grantPointCoin(MyCoin::TYPE_SCORE[coin.type]);
  } else if (_stage.rules.treasurePays) {
    grantTreasure(coin, point);
  }
  _stage.effects.addSparkleEffect(point);
  // Reached even when the rules pay nothing for the coin: it still sparkles and is still counted.
  ++_tally.coinCounts[coin.type];
}

void Rewards::grantItem(int kind, Vec2 point) {
  if (takesEffect(kind)) applyItem(kind, point);
  // Counts what was picked up, not what worked, so an item that takesEffect() refuses is included.
  ++_tally.itemCounts[kind];
  if (_stage.rules.itemsChime) sound::playSE(sound::SE_GET_ITEM);
}

void Rewards::grantFlier(int kind, Vec2 point) {
  switch (kind) {
    case FlyItem::FLY_GOLD: grantFlyingPoints(FLYING_GOLD_POINTS, point); break;
    case FlyItem::FLY_SILVER: grantFlyingPoints(FLYING_SILVER_POINTS, point); break;
    case FlyItem::FLY_COPPER: grantFlyingPoints(FLYING_COPPER_POINTS, point); break;
    case FlyItem::FLY_DIAMOND: grantDiamond(point); break;
    // Always one gold: the rules' goldFactor applies only to coins from the course.
    case FlyItem::FLY_SGOLD: grantGold(1, point); break;
    // The offset carries over, so FLY_CHANGE + 1 becomes ITEM_CHANGE + 1. The power-up kinds must
    // therefore keep the same order in both enums. The early return leaves out the sparkle, which
    // only some items add for themselves.
    default: return grantFlyingItem(MyItem::ITEM_CHANGE + (kind - FlyItem::FLY_CHANGE), point);
  }
  _stage.effects.addSparkleEffect(point);
}

void Rewards::grantPointCoin(int points) {
  _tally.setPerformanceOffset(points);
  _gauge.setBonusScaleOffset(_stage.rules.gaugePerCoin);
  sound::playSE(sound::SE_GOLD);
}

// Pieces are saved at once, so they outlast a run that is left early.
void Rewards::grantTreasure(const MyCoin& coin, Vec2 point) {
  switch (coin.type) {
    case MyCoin::COIN_DIAMOND:
    case MyCoin::COIN_DIAMOND1: return grantDiamond(point);
    case MyCoin::COIN_CHARACTER:
      DataCompute::setHeroPiece(coin.pieceId, 1);
      // Heroes and pets share one numbering of pieces in the tally, each starting from its own
      // base.
      _tally.notePiece(EndParameters::HERO_PIECE + coin.pieceId);
      return _stage.effects.showNumber(point, ShowNumber::SHOW_HERO_PIECE, coin.pieceId);
    case MyCoin::COIN_PET:
      DataCompute::setPetPiece(coin.pieceId, 1);
      _tally.notePiece(EndParameters::PET_PIECE + coin.pieceId);
      return _stage.effects.showNumber(point, ShowNumber::SHOW_PET_PIECE, coin.pieceId);
    case MyCoin::COIN_TICKET:
      _tally.setTicketOffset(1);
      return _stage.effects.showNumber(point, ShowNumber::SHOW_TICKET, 1);
    // Every kind not named above pays its table value as gold; a coin worth 5 gives 10 where
    // goldFactor is 2.
    default: return grantGold(MyCoin::TYPE_SCORE[coin.type] * _stage.rules.goldFactor, point);
  }
}

void Rewards::grantFlyingPoints(int points, Vec2 point) {
  _tally.score(point, points, _stage.loadout.flyScoreScale);
  sound::playSE(sound::SE_GOLD);
}

void Rewards::grantGold(int amount, Vec2 point) {
  _stage.effects.showNumber(point, ShowNumber::SHOW_NUMBER, amount);
  _tally.setGoldOffset(amount);
  sound::playSE(sound::SE_GOLD);
}

void Rewards::grantDiamond(Vec2 point) {
  _stage.effects.showNumber(point, ShowNumber::SHOW_ICON, 1);
  _tally.setDiamondOffset(1);
  sound::playSE(sound::SE_DIAMOND);
}

void Rewards::grantFlyingItem(int kind, Vec2 point) {
  // A shield from a flier skips the check, so it works in fever, with a full gauge, and where the
  // rules do not list it.
  if (kind == MyItem::ITEM_UNMATCHED || takesEffect(kind)) applyItem(kind, point);
  ++_tally.itemCounts[kind];
}

bool Rewards::takesEffect(int item) const {
  const RunRules& rules = _stage.rules;
  // Fever outranks the list of working items, and so does a full gauge where the rules say so.
  if (_stage.isFever || (rules.fullGaugeSpoilsItems && _gauge.isFull())) return false;
  // Under the extreme rules, for example, ITEM_SPRINT is not listed, so picking it up is counted
  // but starts no sprint.
  return std::ranges::count(rules.workingItems, item) > 0;
}

void Rewards::applyItem(int kind, Vec2 point) {
  switch (kind) {
    case MyItem::ITEM_CHANGE:
      _powerUps.changeTime.set(CHANGE_SECONDS);
      return sound::playSE(sound::SE_CHANGE);
    case MyItem::ITEM_MAGNET: return _powerUps.setAbsorbGoldTime(_stage.loadout.magnetDuration);
    case MyItem::ITEM_SPRINT: return _powerUps.setAcceleratedTime(ACC_ITEM_SPRINT);
    case MyItem::ITEM_UNMATCHED: return _stage.hero.setShield(true);
    case MyItem::ITEM_BIG: return _powerUps.setBig();
    case MyItem::ITEM_SPRINT1: return _powerUps.startDash();
    case MyItem::ITEM_MAGNET1:
      // A short pull of 0.3 s, unlike ITEM_MAGNET, whose length comes from the loadout.
      _powerUps.magnetTime.set(MAGNET_PULSE_SECONDS);
      return sound::playSE(sound::SE_CHANGE);
    case MyItem::ITEM_SPEEDUP:
      _gauge.setBonusScaleOffset(GAUGE_PER_CRYSTAL);
      return _stage.effects.addSparkleEffect(point);
  }
}

}  // namespace run
