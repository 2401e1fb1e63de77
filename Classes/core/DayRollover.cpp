/*
 * Starts a new day in the saved data when the local day differs from the stored one. The login is
 * counted, the rewards are reset and new tasks are dealt, all within one transaction.
 */
#include "core/DayRollover.h"

#include "core/MyKTPlay.h"
#include "core/PlayClock.h"
#include "data/LocalTime.h"
#include "data/Numbers.h"
#include "data/SaveData.h"
#include "data/task.h"
#include "engine/base/Store.h"

namespace {

void countLogin(int day) {
  // Read before setToday overwrites it. After day 100, day 101 extends the streak, while day 103
  // or an earlier day restarts it at 1.
  const bool keepsStreak = day - 1 == SaveData::_today;
  task::setAchievementProgress(ACH_LOGIN_DAYS, 1);
  SaveData::setLoginDays(keepsStreak ? saturatedSum(SaveData::_loginDays, 1) : 1);
  SaveData::setToday(day);
}

void resetDailyRewards() {
  SaveData::setIsTopReward(true);
  SaveData::setTopReward(0);
  SaveData::setTicketGetCount(0);
  SaveData::setIsAwardsReceived(false);
  // Cancels the run time so far: 600 is stored as -600, so a run time of 900 later adds up to 300.
  SaveData::setPlayTime(-vq::getRunTime());
  SaveData::setTimeReward(0);
}

void dealDailyTasks() {
  SaveData::setTaskDay(saturatedSum(SaveData::_taskDay, 1));
  for (int slot = 0; const int type : drawDailyTasks()) {
    SaveData::taskType.set(slot, type);
    SaveData::taskProgress.set(slot++, 0);
  }
}

}  // namespace

void rollOverDay() {
  const int day = getLocalDay();
  if (day == SaveData::_today) return;

  const engine::store::Transaction wholeOrNothing;
  countLogin(day);
  resetDailyRewards();
  dealDailyTasks();
  MyKTPlay::resetAll();
}
