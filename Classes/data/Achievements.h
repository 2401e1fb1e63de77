/*
 * Numbers the achievements and declares the tables that describe them, so that one id leads to the
 * tier count, the way of counting, the values and the rewards. Names are the exception: they lie
 * in one flat array indexed by id and tier together.
 */
#pragma once

#include <array>
#include <string>

#include "engine/base/Geometry.h"

// The number is both the row in the tables and the index under which progress is stored.
// Renumbering would hand a player's saved progress to another achievement, so new ids belong at
// the end.
enum AchievementId : int {
  ACH_TIERS_CLAIMED = 1,
  ACH_LOGIN_DAYS,
  ACH_CLASSIC_RUNS,
  ACH_CLASSIC_SCORE,
  ACH_SPRINT_METRES,
  ACH_JUMPS,
  ACH_HOOK_CATCHES,
  ACH_SPRINT_ITEMS,
  ACH_MAGNETS,
  ACH_GIANT_POTIONS,
  ACH_SUPER_FLIGHTS_USED,
  ACH_SUPER_ESCALATORS_USED,
  ACH_FEVERS_IN_ONE_RUN,
  ACH_FEVERS,
  ACH_DEATHS,
  ACH_TREASURE_RUNS,
  ACH_TREASURE_DIAMONDS,
  ACH_TREASURE_GOLD,
  ACH_EXTREME_RUNS,
  ACH_EXTREME_SCORE,
  ACH_SPEED_ITEMS,
  ACH_HASTE_MODES,
  ACH_SUPER_ESCALATORS_BOUGHT,
  ACH_SUPER_FLIGHTS_BOUGHT,
  ACH_SUPER_SPRINTS_BOUGHT,
  ACH_DEATH_SPRINTS_BOUGHT,
  ACH_SCORE_BOOSTS_BOUGHT,
  ACH_SHIELDS_BOUGHT,
  ACH_GOLDEN_TOUCHES_USED,
  ACH_SCROLLS_USED,
  ACH_START_SPRINTS_USED,
  ACH_HERO_0_LEVEL,
  ACH_HERO_1_LEVEL,
  ACH_HERO_2_LEVEL,
  ACH_PET_1_LEVEL,
  ACH_PET_2_LEVEL,
  ACH_PET_3_LEVEL,
  ACH_EQUIPS_OBTAINED,
  ACH_EQUIPS_AT_LEVEL_10,
  ACH_GOLD_SPENT,
  ACH_DIAMONDS_SPENT,
  ACH_DRAWS,
  ACH_ONLINE_GIFTS
};

// Follows the last enumerator, now 43 + 1 = 44; an id added after it must take its place here.
inline constexpr int ACHIEVEMENT_ID_COUNT = ACH_ONLINE_GIFTS + 1;  // id 0 is not used
inline constexpr int ACHIEVEMENT_MAX_TIERS = 5;

inline constexpr engine::Size ACHIEVEMENT_LIST_SIZE{796, 450};
inline constexpr engine::Vec2 ACHIEVEMENT_LIST_CENTRE{427, 258};

template <class T>
using AchievementTable = std::array<T, ACHIEVEMENT_ID_COUNT>;
using AchievementTiers = std::array<int, ACHIEVEMENT_MAX_TIERS>;

// Loops over an id's tiers should stop at this count, as the values and rewards beyond it are 0.
extern const AchievementTable<int> ACHIEVEMENT_TYPE_COUNT;      // the number of tiers
extern const AchievementTable<bool> ACHIEVEMENT_IS_ACCUMULATE;  // else the best value counts
extern const AchievementTable<AchievementTiers> ACHIEVEMENT_VALUE;
extern const AchievementTable<AchievementTiers> ACHIEVEMENT_REWARD;  // diamonds

// At id × `ACHIEVEMENT_MAX_TIERS` + tier; empty past an id's last tier.
extern const std::array<std::string, ACHIEVEMENT_ID_COUNT * ACHIEVEMENT_MAX_TIERS> ACHIEVEMENT_NAME;
