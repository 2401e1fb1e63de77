#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data/Equipment.h"
#include "data/Price.h"
#include "data/Roster.h"

namespace engine {
class Node;
}

// The game's rules over `SaveData`. Every change is saved at once, and counts toward the tasks and
// achievements that it concerns.
//
// An index outside its family reads as -1 (or false) and is ignored by the setters. A setter whose
// parameter is called `delta` adds to the value.
class DataCompute {
 public:
  // What a hero or a pet brings to a run. Times are seconds; rates and bonuses are fractions.
  enum ParameterType : int {
    PARAM_LIFE,  // heroes only
    PARAM_MAGNET_TIME,
    PARAM_FLY_COIN_RATE,
    PARAM_SPRINT_TIME,
    PARAM_GIANT_TIME,
    PARAM_SCORE_BONUS,
    PARAM_GOLD_BONUS
  };

  static constexpr int FULL_HEARTS = 10;  // where the refill stops
  static constexpr int HEART_REFILL_SECONDS = 600;
  static constexpr int TOAST_TAG = 98989;

  DataCompute() = delete;

  // --- Hearts and time stamps ---

  // "heart" holds the local time at which the count was 0, or else minus a count of 10 or more.
  static int getHeartCount();
  static void setHeartCount(int delta);
  static int getHeartReplyTime();  // seconds until the next heart

  static int64_t getLastDrawTime();
  static void setLastDrawTime();
  static int64_t getLastBonusTime();
  static void setLastBonusTime();

  // --- Prices ---

  // Pays if the balance allows it; otherwise shows a toast on the running scene, if asked to.
  // `callback` is never called: act on the answer.
  static bool spend(Price price, bool showTip = true, const std::function<void()>& callback = {});

  // A toast that floats up the screen and removes itself. The caller adds it.
  static engine::Node* showTipInfo(std::string_view text);

  // From `level` to the next. Unlocking, from `NOT_OWNED`, gets cheaper with the pieces held.
  static Price getHeroCost(int hero, int level);
  static Price getPetCost(int pet, int level);
  static Price getEquipCost(int equip, int level);

  // --- Heroes and pets ---

  static float getHeroParameter(int hero, int level, ParameterType type);
  static float getPetParameter(int pet, int level, ParameterType type);
  static float getHeroMaxParameter(ParameterType type);
  static float getPetMaxParameter(ParameterType type);
  static float getSelectHeroParameter(ParameterType type);
  static float getSelectPetParameter(ParameterType type);

  static int getHeroLv(int hero);
  static void setHeroLv(int hero, int delta);
  static int getPetLv(int pet);
  static void setPetLv(int pet, int delta);

  static int getHeroPiece(int hero);
  static void setHeroPiece(int hero, int delta);
  static int getPetPiece(int pet);
  static void setPetPiece(int pet, int delta);

  static bool isHeroPiecePrompted(int hero);
  static void setHeroPiecePrompted(int hero);
  static bool isPetPiecePrompted(int pet);
  static void setPetPiecePrompted(int pet);

  // --- Equipment ---

  static int getEquipLv(int equip);
  static void setEquipLv(int equip, int delta);  // a delta of 1 also obtains the piece
  static bool isEquipNew(int equip);
  static void setEquipNotNew(int equip);

  static int getEquipped(int slot, int hero);
  static void setEquipped(int slot, int equip, int hero);

  // The listener hears of each top-grade piece as it is obtained.
  static void setTopGradeListener(std::function<void(int equip)> listener);

  // --- Stored counters. Progress is reported through `task`. ---

  static int getAchievementProgress(int id);
  static void setAchievementProgress(int id, int progress);
  static void setAchievementProgressOffset(int id, int delta);
  static int getAchievementComplete(int id);   // tiers claimed; 0 for an unknown id
  static void setAchievementComplete(int id);  // one more

  static int getTaskType(int slot);
  static void setTaskType(int slot, int type);
  static int getTaskProgress(int slot);
  static void setTaskProgress(int slot, int progress);
  static void setTaskProgressOffset(int slot, int delta);

  static int getDrawBar(int slot);
  static void setDrawBar(int slot, int code);

  // The host's device identifier; empty if it has none.
  static std::string getIMEI();
};

// The price of raising a hero or a pet from `level` to the next.
Price getLvCost(int level);

// What a hero or a pet has gained at a level.
float getLvUpParameter(int level, DataCompute::ParameterType type);
