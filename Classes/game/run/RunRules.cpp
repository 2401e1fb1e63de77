/*
 * Builds the table of differences for each kind of run. Fields that are not named keep the
 * defaults in RunRules, so changing a default there changes each run below that does not set it.
 * Designated initialisers must follow the order in which the struct declares its fields.
 */
#include "game/run/RunRules.h"

namespace run {

RunRules classicRules() {
  return {};
}

RunRules classicCompetitionRules() {
  return {
      .name = "Playing_competition",
      .mode = MODE_COMPETITION,
      .doors = Doors::Always,
      .breakersBumpHead = true,
      .earlySprintKeepsSound = false,
      .feverCoinReach = 1200 * 7,
      .offersDeathSprint = false,
      .freeOfferHidesTerms = false,
      .givingUpSkipsCountdown = false,
  };
}

// Point coins do not score here, so Rewards never feeds the gauge from them and the crystals,
// ITEM_SPEEDUP, have to fill it. A full gauge must not spoil items either, since filling it is the
// aim.
RunRules extremeRules() {
  return {
      .name = "Playing_04",
      .mode = MODE_EXTREME,
      .hud = hud::EXTREME_LAYOUT,
      .perks = PERKS_RESULT | PERKS_COURSE | PERKS_EXTREME,
      .chunks = ExtremeChunks(),
      .seamOverlap = 1320,
      .background = BG_RAIN,
      .baseSpeed = 700,
      .rushSpeed = 1000,
      .breakersBumpHead = true,
      .earlySprintKeepsSound = false,
      .pointCoinsScore = false,
      .workingItems = {MyItem::ITEM_MAGNET, MyItem::ITEM_UNMATCHED, MyItem::ITEM_BIG,
                       MyItem::ITEM_SPEEDUP},
      .fullGaugeSpoilsItems = false,
      .throwsPointCoins = false,
      .thrownPowerUps = {FlyItem::FLY_MAGNET, FlyItem::FLY_UNMATCHED, FlyItem::FLY_BIG},
      .flyDiamondInterval = 500,
      .plainBlockPoints = 10,
      .offersDeathSprint = false,
      .reviveSprintMetres = 60,
      .freeOfferHidesTerms = false,
      .givingUpSkipsCountdown = false,
      .earliestGiveUp = 6,
  };
}

RunRules extremeCompetitionRules() {
  // Starts from a copy, so any change to the extreme rules reaches the competition too, apart from
  // the four fields set below.
  RunRules rules = extremeRules();
  rules.name = "Playing_04_competition";
  rules.mode = MODE_COMPETITION;
  rules.background = BG_SAKURA;
  rules.hasWeather = false;
  return rules;
}

RunRules treasureRules() {
  return {
      .name = "Playing_02",
      .mode = MODE_BONUS,
      .hud = hud::TREASURE_LAYOUT,
      .pauseZOrder = 10100,
      .perks = PERKS_RESULT,
      .chunks = TreasureChunks(),
      .seamOverlap = 1280,
      .background = BG_FEVER,
      .baseSpeed = 800,
      .rushSpeed = 1600,
      .gaugePerCoin = 0,
      .goldFactor = 2,
      .workingItems = {MyItem::ITEM_SPRINT1, MyItem::ITEM_MAGNET1},
      .itemsChime = false,
      .idleReach = 1200.0f / 7,
      .sprintAttracts = false,
      .homingLead = 0,
  };
}

RunRules tutorialRules() {
  return {
      .name = "Playing_03",
      .mode = MODE_TUTORIAL,
      .hud = hud::TUTORIAL_LAYOUT,
      .pauseZOrder = 10100,
      .perks = 0,
      .countsMoves = false,
      .chunks = FixedChunks({"data/map/map_teaching"}),
      .baseSpeed = 500,
      .doors = Doors::Never,
      .treasurePays = false,
  };
}

}  // namespace run
