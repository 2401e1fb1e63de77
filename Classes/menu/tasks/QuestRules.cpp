/*
 * Holds the order, the bonus and the payment of the daily tasks. There is no state here: quests
 * are read from save slots, and both sorting and claiming write back to them.
 */
#include "menu/tasks/QuestRules.h"

#include <algorithm>
#include <tuple>

#include "data/DataCompute.h"
#include "data/task.h"

namespace quests {
namespace {

std::tuple<int, float, int> sortKey(const s_questInfo& quest) {
  enum { CLAIMABLE, UNDER_WAY, CLAIMED };
  if (quest.progress == TASK_CLAIMABLE) return {CLAIMABLE, 0, quest.slot};
  if (quest.progress == TASK_CLAIMED) return {CLAIMED, 0, quest.slot};
  // Negated so that the furthest along sorts first: 3 of 4 gives -0.75, ahead of 1 of 4 at -0.25.
  // Equal shares keep their slot order.
  const float share =
      static_cast<float>(quest.progress) / static_cast<float>(quest.property().goal);
  return {UNDER_WAY, -share, quest.slot};
}

}  // namespace

s_questInfo s_questInfo::inSlot(int slot) {
  return {slot, DataCompute::getTaskType(slot), DataCompute::getTaskProgress(slot)};
}

bool taskSlotBefore(const s_questInfo& a, const s_questInfo& b) {
  return sortKey(a) < sortKey(b);
}

void resetTaskOrder() {
  std::array<s_questInfo, DAILY_TASK_COUNT> tasks;
  // All slots are copied before any is written, since writing in place would overwrite quests that
  // have yet to move.
  for (int slot = 0; slot < DAILY_TASK_COUNT; ++slot) tasks[slot] = s_questInfo::inSlot(slot);
  std::ranges::sort(tasks, taskSlotBefore);
  for (int slot = 0; slot < DAILY_TASK_COUNT; ++slot) {
    // A quest already in its place needs no write. For the others, progress and type have to move
    // together.
    if (tasks[slot].slot == slot) continue;
    DataCompute::setTaskProgress(slot, tasks[slot].progress);
    DataCompute::setTaskType(slot, tasks[slot].type);
  }
}

bool hasPetBonus() {
  // An owned pet has level 0 or higher.
  return DataCompute::getPetLv(PET_MOUSE) >= 0;
}

bool claim(int slot) {
  const s_questInfo quest = s_questInfo::inSlot(slot);
  if (quest.progress != TASK_CLAIMABLE) return false;
  DataCompute::setTaskProgress(slot, TASK_CLAIMED);
  Payout payout = quest.payout();
  // The bonus is half the amount on top: 10 becomes 15.
  if (hasPetBonus()) payout.amount += payout.amount / 2;
  payout.grant();
  task::setGrowTaskProgress(GROW_DAILY_TASKS_CLAIMED, 1);
  return true;
}

}  // namespace quests
