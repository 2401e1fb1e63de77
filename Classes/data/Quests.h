#pragma once

#include <array>
#include <string>

#include "data/Price.h"
#include "engine/base/Geometry.h"

// The daily tasks. A task's type is its row in `QUEST_PROPERTY`.

// What counts toward a daily task.
enum TaskEvent : int {
  EVENT_CLASSIC_RUNS,
  EVENT_CLASSIC_SCORE,
  EVENT_CLASSIC_DISTANCE,
  EVENT_CLASSIC_DISTANCE_FEMALE,
  EVENT_CLASSIC_GOLD,
  EVENT_SCROLLS_USED,
  EVENT_CLASSIC_FEVERS,
  EVENT_SPRINT_METRES,
  EVENT_CLASSIC_GOLD_TOTAL,
  EVENT_EXTREME_RUNS,
  EVENT_EXTREME_SCORE,
  EVENT_EXTREME_GOLD,
  EVENT_EXTREME_SPEED_ITEMS,
  EVENT_EXTREME_GOLD_TOTAL,
  EVENT_ITEMS_PICKED_UP,
  EVENT_HERO_LEVEL_UPS,
  EVENT_PET_LEVEL_UPS,
  EVENT_TREASURE_RUNS,
  EVENT_DRAWS,
  EVENT_EQUIP_LEVEL_UPS,
  EVENT_ONLINE_GIFTS
};

enum QuestTier : int { TIER_EASY, TIER_MIDDLE, TIER_HARD };
enum QuestPool : int { POOL_CLASSIC, POOL_EXTREME, POOL_ITEMS, POOL_TREASURE, POOL_MENUS };
enum ProgressMode : int { PROGRESS_ADDS, PROGRESS_REPLACES };

// Where a task's "go" button leads.
enum QuestGoTo : int {
  GOTO_CLASSIC,
  GOTO_EXTREME,
  GOTO_HERO_SHOP,
  GOTO_PET_SHOP,
  GOTO_TREASURE,
  GOTO_DRAW,
  GOTO_EQUIP,
  GOTO_EVENTS
};

struct QuestProperty {
  int goal;
  QuestTier tier;
  int reward;
  Currency rewardCurrency;
  TaskEvent event;
  QuestPool pool;
  ProgressMode progressMode;
  QuestGoTo goTo;
};

inline constexpr int QUEST_TYPE_COUNT = 61;
inline constexpr int DAILY_TASK_COUNT = 6;

// The progress of a slot whose task is over.
inline constexpr int TASK_CLAIMABLE = -1;
inline constexpr int TASK_CLAIMED = -2;

inline constexpr engine::Size QUEST_LIST_SIZE{816, 490};
inline constexpr engine::Vec2 QUEST_LIST_CENTRE{434, 275};

extern const std::array<QuestProperty, QUEST_TYPE_COUNT> QUEST_PROPERTY;
extern const std::array<std::string, QUEST_TYPE_COUNT> QUEST_DESCRIPTION;

// A new day's task types: three for runs, one for the treasure run, two for the menus. No two share
// an event, and one of the three and one of the two pay diamonds.
std::array<int, DAILY_TASK_COUNT> drawDailyTasks();
