/*
 * Decides which event rewards are due and pays them out, for day gifts, online time, high scores
 * and growth tasks. Each claim repeats its own due test and answers false if that fails, so a
 * claim that is not due pays nothing; otherwise it grants the payout and records it in the save.
 * The growth tasks come in groups, and the saved progress counters serve the current group only.
 */
#include "menu/events/EventRules.h"

#include <algorithm>

#include "core/PlayClock.h"
#include "data/LocalTime.h"
#include "data/Numbers.h"
#include "data/SaveData.h"
#include "menu/equip/EquipRules.h"

namespace {

bool hasBit(int flags, int bit) {
  return (flags >> bit & 1) != 0;
}

// How many of the numbers from 0 up to `end` pass the test.
template <class Test>
int countBelow(int end, Test passes) {
  int count = 0;
  for (int i = 0; i < end; ++i) count += passes(i) ? 1 : 0;
  return count;
}

}  // namespace

namespace gift {

std::span<const Payout> contentsOf(Day day) {
  // Static, since the returned span only points at the payouts, which must outlive the call.
  static constexpr std::array first = {Payout::diamonds(58), Payout::gold(2000),
                                       Payout::foxPieces(5)};
  static constexpr std::array second = {Payout::diamonds(188), Payout::gold(8888),
                                        Payout::tickets(5), Payout::foxPieces(5)};
  if (day == FIRST) return first;
  return second;
}

int today() {
  // Widened before subtracting, so two far-apart day numbers cannot overflow an int.
  return saturated(int64_t{getLocalDay()} - SaveData::_startDay);
}

bool isDue(Day day) {
  // A gift is due on its own day alone; once that day has passed, it is no longer paid.
  return today() == day && !(day == FIRST ? SaveData::_isFirstGiftGet : SaveData::_isSecondGiftGet);
}

bool claim(Day day) {
  if (!isDue(day)) return false;
  if (day == FIRST) {
    SaveData::setIsFirstGiftGet(true);
  } else {
    SaveData::setIsSecondGiftGet(true);
  }
  for (const Payout& payout : contentsOf(day)) payout.grant();
  return true;
}

}  // namespace gift

namespace onlinegift {

std::optional<int> currentStage() {
  const int stage = SaveData::_timeReward;
  // After the last stage is claimed the saved number equals STAGE_COUNT, which yields no stage.
  return stage >= 0 && stage < STAGE_COUNT ? std::optional(stage) : std::nullopt;
}

int secondsLeft(int stage) {
  const int64_t played = int64_t{vq::getRunTime()} + SaveData::_playTime;
  return std::max(saturated(STAGES[stage].seconds - played), 0);
}

bool isDue() {
  const std::optional<int> stage = currentStage();
  return stage && secondsLeft(*stage) == 0;
}

bool claim(int stage) {
  if (stage != currentStage() || !isDue()) return false;
  STAGES[stage].payout.grant();
  SaveData::setTimeReward(stage + 1);
  // Cancels the run time so far, so the next stage counts from zero. Claimed at run time 500, it
  // stores -500; at 560 the time played is 60, and a 300-second stage would have 240 left.
  SaveData::setPlayTime(-vq::getRunTime());
  task::setTaskProgress(EVENT_ONLINE_GIFTS, 1);
  task::setAchievementProgress(ACH_ONLINE_GIFTS, 1);
  return true;
}

}  // namespace onlinegift

namespace highscore {

bool isClaimed(int row) {
  return hasBit(SaveData::_flag_normalReward, row);
}

bool isDue(int row) {
  return !isClaimed(row) && SaveData::_top >= ROWS[row].score;
}

bool isAnyDue() {
  return countBelow(ROW_COUNT, isDue) > 0;
}

bool claim(int row) {
  if (!isDue(row)) return false;
  ROWS[row].payout.grant();
  SaveData::setFlag_normalReward(SaveData::_flag_normalReward | 1 << row);
  return true;
}

}  // namespace highscore

namespace growth {
namespace {

// Shares its flags with the tasks, whose bits start at 0, so TASK_COUNT must not go beyond 15.
constexpr int FINAL_BIT = 15;

// Equipment that the player already has counts toward the task that asks for some.
void startCounters(int group) {
  SaveData::growTaskProgress.fill(0);
  if (taskAt(group, 0) != GROW_EQUIPS_OBTAINED) return;
  SaveData::growTaskProgress.set(0, equiprules::ownedCount());
}

}  // namespace

bool isGrowTaskRewardGet(int task) {
  return hasBit(SaveData::_flag_growTask, task);
}

int claimedCount() {
  return countBelow(TASK_COUNT, isGrowTaskRewardGet);
}

std::optional<int> getCurrentGrowTaskGroup() {
  return claimedCount() < TASK_COUNT ? task::currentGrowGroup() : std::nullopt;
}

std::optional<GrowKind> taskAt(int group, int row) {
  const int task = group * GROW_GROUP_SIZE + row;
  // A group that the tasks do not fill has rows without a task, hence the empty answer.
  return task < TASK_COUNT ? std::optional(static_cast<GrowKind>(task)) : std::nullopt;
}

int getGrowTaskProgress(int row) {
  return SaveData::growTaskProgress.get(row, -1);
}

bool isDue(GrowKind task) {
  // Counters are kept by row, so a task outside the current group must fail before its progress is
  // read.
  return task / GROW_GROUP_SIZE == getCurrentGrowTaskGroup() && !isGrowTaskRewardGet(task) &&
         getGrowTaskProgress(task % GROW_GROUP_SIZE) >= TASKS[task].target;
}

bool claim(GrowKind task) {
  if (!isDue(task)) return false;
  TASKS[task].payout.grant();
  SaveData::setFlag_growTaskOffset(1 << task);
  // Asked again after the flag is set, since this claim may have completed the group; the new
  // group's tasks then start with fresh counters.
  const std::optional<int> group = getCurrentGrowTaskGroup();
  if (group && *group != task / GROW_GROUP_SIZE) startCounters(*group);
  return true;
}

bool isFinalClaimed() {
  return hasBit(SaveData::_flag_growTask, FINAL_BIT);
}

bool isFinalDue() {
  return claimedCount() == TASK_COUNT && !isFinalClaimed();
}

bool claimFinal() {
  if (!isFinalDue()) return false;
  FINAL_PAYOUT.grant();
  SaveData::setFlag_growTaskOffset(1 << FINAL_BIT);
  return true;
}

bool isAnyDue() {
  const auto isTaskDue = [](int task) { return isDue(static_cast<GrowKind>(task)); };
  return countBelow(TASK_COUNT, isTaskDue) > 0 || isFinalDue();
}

}  // namespace growth
