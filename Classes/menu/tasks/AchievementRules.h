#pragma once

#include <string>
#include <vector>

#include "data/Achievements.h"
#include "menu/shared/Payout.h"

// What the list of achievements holds, in which order, and their payment.
namespace achievements {

// One level of one achievement.
struct AchievementData {
  int progress = 0;
  bool isComplete = false;  // claimed
  AchievementId type = ACH_TIERS_CLAIMED;
  int level = 0;

  int goal() const { return ACHIEVEMENT_VALUE[type][level]; }
  Payout payout() const { return Payout::diamonds(ACHIEVEMENT_REWARD[type][level]); }
  const std::string& text() const { return ACHIEVEMENT_NAME[type * ACHIEVEMENT_MAX_TIERS + level]; }
};

// The levels of all achievements together.
int achievementTotal();

// The achievement for achievements leads, then come the unclaimed from the furthest along, and last
// the claimed; else by id and level.
bool compareAchievementData(const AchievementData& a, const AchievementData& b);

// Each achievement's claimed levels and its next, in that order.
std::vector<AchievementData> list();

// Whether, by the save, the level is the achievement's next one and is reached.
bool isDue(const AchievementData& entry);
bool isAnyDue();

// Pays for a level that is due, and answers whether it was.
bool claim(const AchievementData& entry);

}  // namespace achievements
