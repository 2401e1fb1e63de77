#pragma once

#include <optional>

#include "data/Achievements.h"
#include "data/Quests.h"

// The growth tasks, in the order in which they are worked through, three to a group.
enum GrowKind : int {
  GROW_CLASSIC_RUNS,
  GROW_FEVERS,
  GROW_ITEMS_USED,
  GROW_EXTREME_RUNS,
  GROW_EXTREME_SECONDS,
  GROW_SPEED_ITEMS,
  GROW_HERO_LEVEL_UPS,
  GROW_PET_LEVEL_UPS,
  GROW_EQUIP_LEVEL_UPS,
  GROW_COMPETITION_RUNS,
  GROW_DAILY_TASKS_CLAIMED,
  GROW_ACHIEVEMENTS_CLAIMED,
  GROW_EQUIPS_OBTAINED,
  GROW_DRAWS
};

inline constexpr int GROW_GROUP_SIZE = 3;
inline constexpr int GROW_GROUP_COUNT = 5;

// Where runs and screens report what the player has done. Each counter knows whether a report adds
// to it or replaces it, and ignores what does not concern it now.
namespace task {

void setAchievementProgress(AchievementId id, int value);
void setTaskProgress(TaskEvent event, int value);
void setGrowTaskProgress(GrowKind kind, int value);

// The group of the first growth task not yet claimed, if there is one.
std::optional<int> currentGrowGroup();

}  // namespace task
