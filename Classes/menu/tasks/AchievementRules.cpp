/*
 * Turns the saved progress and claim counts into a sorted list of achievement levels, and pays for
 * a level once it is due. The list is a snapshot, so claim checks the save again through isDue
 * before it changes anything.
 */
#include "menu/tasks/AchievementRules.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "data/DataCompute.h"
#include "data/task.h"

namespace achievements {
namespace {

// Tuples compare from left to right. The share is negated to put the furthest along first: 30 of
// 40 gives -0.75 and precedes 10 of 40 at -0.25. Capping it at 1 makes all reached levels equal,
// leaving id and level to decide.
std::tuple<int, float, int, int> sortKey(const AchievementData& entry) {
  enum { LEADING, UNCLAIMED, CLAIMED };
  if (entry.isComplete) return {CLAIMED, 0, entry.type, entry.level};
  const float share = static_cast<float>(entry.progress) / static_cast<float>(entry.goal());
  return {entry.type == ACH_TIERS_CLAIMED ? LEADING : UNCLAIMED, -std::min(share, 1.f), entry.type,
          entry.level};
}

void appendLevels(std::vector<AchievementData>& entries, AchievementId id) {
  const int progress = DataCompute::getAchievementProgress(id);
  const int claimed = DataCompute::getAchievementComplete(id);
  for (int level = 0; level < ACHIEVEMENT_TYPE_COUNT[id]; ++level) {
    entries.push_back({progress, level < claimed, id, level});
    // Stops after the first level that is unclaimed or not reached. With one level claimed, levels
    // 0 and 1 are listed and level 2 stays out, even if progress already covers it.
    if (level >= claimed || progress < entries.back().goal()) return;
  }
}

}  // namespace

int achievementTotal() {
  return std::reduce(ACHIEVEMENT_TYPE_COUNT.begin(), ACHIEVEMENT_TYPE_COUNT.end());
}

bool compareAchievementData(const AchievementData& a, const AchievementData& b) {
  return sortKey(a) < sortKey(b);
}

std::vector<AchievementData> list() {
  std::vector<AchievementData> entries;
  for (int id = ACH_TIERS_CLAIMED; id < ACHIEVEMENT_ID_COUNT; ++id) {
    appendLevels(entries, static_cast<AchievementId>(id));
  }
  std::ranges::sort(entries, compareAchievementData);
  return entries;
}

bool isDue(const AchievementData& entry) {
  // Only the level right after the claimed ones qualifies, so an outdated entry for a level
  // already paid is refused.
  return entry.level == DataCompute::getAchievementComplete(entry.type) &&
         DataCompute::getAchievementProgress(entry.type) >= entry.goal();
}

bool isAnyDue() {
  return std::ranges::any_of(list(), isDue);
}

bool claim(const AchievementData& entry) {
  if (!isDue(entry)) return false;
  DataCompute::setAchievementComplete(entry.type);
  entry.payout().grant();
  // A claim is itself progress for the leading achievement, so any list made earlier is out of
  // date afterwards.
  task::setAchievementProgress(ACH_TIERS_CLAIMED, 1);
  task::setGrowTaskProgress(GROW_ACHIEVEMENTS_CLAIMED, 1);
  return true;
}

}  // namespace achievements
