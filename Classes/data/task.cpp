/*
 * Turns reports of what the player has done into saved counters that either add the report or keep
 * one value. Tasks are found by event among the slots, growth tasks by their place in the group
 * now being worked on. A report that matches nothing current is dropped, so callers can report
 * without asking first.
 */
#include "data/task.h"

#include <bit>

#include "data/DataCompute.h"
#include "data/Numbers.h"
#include "data/SaveData.h"

namespace task {
namespace {

std::optional<int> firstSlotOf(TaskEvent event) {
  for (int slot = 0; SaveData::taskType.contains(slot); ++slot) {
    if (QUEST_PROPERTY[DataCompute::getTaskType(slot)].event == event) return slot;
  }
  return std::nullopt;
}

}  // namespace

void setAchievementProgress(AchievementId id, int value) {
  if (ACHIEVEMENT_IS_ACCUMULATE[id]) {
    DataCompute::setAchievementProgressOffset(id, value);
  } else if (DataCompute::getAchievementProgress(id) < value) {
    DataCompute::setAchievementProgress(id, value);
  }
}

void setTaskProgress(TaskEvent event, int value) {
  const std::optional<int> slot = firstSlotOf(event);
  if (!slot) return;
  const int before = DataCompute::getTaskProgress(*slot);
  // Negative progress is a state and not a count, so such a slot takes no further reports.
  if (before < 0) return;

  const QuestProperty& quest = QUEST_PROPERTY[DataCompute::getTaskType(*slot)];
  const int after = quest.progressMode == PROGRESS_REPLACES ? value : saturatedSum(before, value);
  DataCompute::setTaskProgress(*slot, after >= quest.goal ? TASK_CLAIMABLE : after);
}

void setGrowTaskProgress(GrowKind kind, int value) {
  // An empty group compares unequal to every number, which drops the report too. Kind 7 belongs to
  // group 2, row 1.
  if (kind / GROW_GROUP_SIZE != currentGrowGroup()) return;
  const SaveFamily<int>& progress = SaveData::growTaskProgress;
  const int row = kind % GROW_GROUP_SIZE;
  if (kind != GROW_EXTREME_SECONDS) {
    progress.add(row, value);
  } else if (value > progress.get(row)) {
    progress.set(row, value);
  }
}

std::optional<int> currentGrowGroup() {
  // Counts the set bits from the lowest up to the first gap: 0b1111 gives 4, hence group 1.
  const int firstUnclaimed = std::countr_one(static_cast<unsigned>(SaveData::_flag_growTask));
  const int group = firstUnclaimed / GROW_GROUP_SIZE;
  return group < GROW_GROUP_COUNT ? std::optional(group) : std::nullopt;
}

}  // namespace task
