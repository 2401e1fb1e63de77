// The stored counters of achievements and daily tasks, and the lucky draw's board.

#include <algorithm>
#include <limits>

#include "data/DataCompute.h"
#include "data/Numbers.h"
#include "data/PrizeCode.h"
#include "data/SaveData.h"

namespace {

// An achievement is stored as its claimed tiers times this, plus its progress.
constexpr int TIER_UNIT = 100'000'000;
// The quotient is 21, but 21 tiers with full progress would make 2,199,999,999 and overflow an
// int. With 20 the largest stored number is 2,099,999,999.
constexpr int MOST_TIERS = std::numeric_limits<int>::max() / TIER_UNIT - 1;

// Three tiers with a progress of 250 are stored as 300,000,250. The clamp keeps large progress
// from spilling over into the tier count.
void storeAchievement(int id, int tiers, int progress) {
  SaveData::achievement.set(
      id, std::min(tiers, MOST_TIERS) * TIER_UNIT + std::clamp(progress, 0, TIER_UNIT - 1));
}

}  // namespace

int DataCompute::getAchievementProgress(int id) {
  // The remainder keeps the sign, so the -1 for an unknown id comes through unchanged.
  return SaveData::achievement.get(id, -1) % TIER_UNIT;
}

void DataCompute::setAchievementProgress(int id, int progress) {
  // Both halves share one number, so the claimed tiers are read back and written again with the
  // new progress.
  storeAchievement(id, getAchievementComplete(id), progress);
}

void DataCompute::setAchievementProgressOffset(int id, int delta) {
  setAchievementProgress(id, saturatedSum(getAchievementProgress(id), delta));
}

int DataCompute::getAchievementComplete(int id) {
  return SaveData::achievement.get(id) / TIER_UNIT;
}

void DataCompute::setAchievementComplete(int id) {
  // Claiming leaves the progress as it is; only the tier part grows.
  storeAchievement(id, getAchievementComplete(id) + 1, getAchievementProgress(id));
}

int DataCompute::getTaskType(int slot) {
  return SaveData::taskType.get(slot, -1);
}

void DataCompute::setTaskType(int slot, int type) {
  SaveData::taskType.set(slot, type);
}

int DataCompute::getTaskProgress(int slot) {
  return SaveData::taskProgress.get(slot, -1);
}

void DataCompute::setTaskProgress(int slot, int progress) {
  SaveData::taskProgress.set(slot, progress);
}

void DataCompute::setTaskProgressOffset(int slot, int delta) {
  SaveData::taskProgress.add(slot, delta);
}

int DataCompute::getDrawBar(int slot) {
  // A slot outside the board reads as no prize.
  return SaveData::drawBar.get(slot, NO_PRIZE);
}

void DataCompute::setDrawBar(int slot, int code) {
  SaveData::drawBar.set(slot, code);
}
