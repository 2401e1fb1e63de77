#pragma once

#include <string_view>
#include <vector>

#include "data/GameMode.h"
#include "game/run/BackdropSets.h"
#include "game/run/ChunkSources.h"
#include "game/run/HudLayout.h"
#include "game/run/Loadout.h"
#include "game/world/FlyItem.h"
#include "game/world/MyItem.h"

namespace run {

// The speed rises to the next level once more than `chunks` chunks have been dealt.
struct SpeedLevel {
  int speed;  // px/s
  int chunks;
};

inline const std::vector<SpeedLevel> SPEED_LEVELS = {{560, 3},   {620, 7},   {700, 12},
                                                     {780, 17},  {880, 24},  {980, 999},
                                                     {1000, 21}, {1100, 24}, {1200, 99999999}};

// When a jump takes the door into a hidden passage.
enum class Doors { Never, UnlessOnSpringboard, Always };

// All that the shared pieces do differently from one run scene to another. The defaults are the
// classic run's, and RunRules.cpp says what each other run changes. A scene that lacks a whole
// feature simply leaves that step out of its frame.
struct RunRules {
  std::string_view name = "Playing";  // of the scene's class, for the log
  e_gameMode mode = MODE_CLASSIC;
  HudLayout hud = hud::CLASSIC_LAYOUT;
  int pauseZOrder = 99999;
  int perks = PERKS_RESULT | PERKS_COURSE | PERKS_CLASSIC;  // what of a loadout counts
  bool countsMoves = true;  // jumps and catches of the hook go toward achievements

  // --- Course ---
  ChunkSource chunks = ClassicChunks();
  float seamOverlap = 1290;  // px that one chunk shares with the next
  bgList background = BG_SAKURA;
  bool hasWeather = true;

  // --- Speeds, in px/s ---
  float baseSpeed = 560;  // at which the backdrop moves at its own speeds
  float rushSpeed = 800;  // in fever, in speed mode, in the treasure run's dash
  std::vector<SpeedLevel> speedLevels = SPEED_LEVELS;

  // --- Moves ---
  Doors doors = Doors::UnlessOnSpringboard;
  bool breakersBumpHead = false;      // a giant or sprinter, too, bounces off a block above it
  bool earlySprintKeepsSound = true;  // else any sprint before the start banner sounds "fast"

  // --- Pickups. A reach is the side of a square around the hero; 0 draws nothing in. ---
  bool pointCoinsScore = true;
  float gaugePerCoin = 1.0f / 7;
  bool treasurePays = true;  // gold, diamonds, tickets and pieces
  int goldFactor = 1;
  std::vector<int> workingItems = {MyItem::ITEM_CHANGE, MyItem::ITEM_MAGNET, MyItem::ITEM_SPRINT,
                                   MyItem::ITEM_UNMATCHED, MyItem::ITEM_BIG};
  bool fullGaugeSpoilsItems = true;
  bool itemsChime = true;
  float idleReach = 0;
  float feverCoinReach = 1200.0f / 7;
  bool sprintAttracts = true;
  float homingLead = 500;  // px/s by which what is drawn in outruns a fast course

  // --- Rewards that fly out of what breaks ---
  bool throwsPointCoins = true;
  std::vector<int> thrownPowerUps = {FlyItem::FLY_CHANGE, FlyItem::FLY_MAGNET, FlyItem::FLY_SPRINT,
                                     FlyItem::FLY_UNMATCHED, FlyItem::FLY_BIG};
  float flyDiamondInterval = 1000;  // metres, before the loadout's cut
  int plainBlockPoints = 20;

  // --- Death ---
  bool offersDeathSprint = true;
  float reviveSprintMetres = 300;
  bool freeOfferHidesTerms = true;  // the lines that say what a revive gives
  bool givingUpSkipsCountdown = true;
  float earliestGiveUp = 0;  // seconds of play before which a closed offer does not end the run
};

RunRules classicRules();
RunRules classicCompetitionRules();
RunRules extremeRules();
RunRules extremeCompetitionRules();
RunRules treasureRules();
RunRules tutorialRules();

}  // namespace run
