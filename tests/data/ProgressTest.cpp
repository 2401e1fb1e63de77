/*
 * Feeds events into achievements, daily tasks and growth tasks and reads the saved numbers back.
 * Progress is either added up or kept as a best value, depending on the kind, and it stops once a
 * task is done. The last tests check the daily draw and the tables whose row numbers are stored in
 * saves.
 */
#include <climits>
#include <numeric>
#include <set>

#include "data/DataCompute.h"
#include "data/task.h"
#include "tests/support/Save.h"

namespace {

using ProgressTest = SaveTest;

TEST_F(ProgressTest, AchievementsAddOrKeepTheBestAndNeverTouchTheClaimedTiers) {
  // The hundred millions hold the claimed tiers and the lower eight digits the progress:
  // 200'040'000 is two tiers and a best of 40000. Progress therefore stops at 99'999'999, as one
  // more would turn into a tier.
  SaveData::setAchievement_04(200'040'000);
  task::setAchievementProgress(ACH_CLASSIC_SCORE, 30000);
  EXPECT_EQ(SaveData::_achievement_04, 200'040'000);
  task::setAchievementProgress(ACH_CLASSIC_SCORE, 55000);
  EXPECT_EQ(SaveData::_achievement_04, 200'055'000);
  task::setAchievementProgress(ACH_CLASSIC_SCORE, INT_MAX);
  EXPECT_EQ(SaveData::_achievement_04, 299'999'999);

  SaveData::setAchievement_15(100'000'003);
  // Deaths add up, 3 + 1, where a score replaces a lower one.
  task::setAchievementProgress(ACH_DEATHS, 1);
  EXPECT_EQ(SaveData::_achievement_15, 100'000'004);
  task::setAchievementProgress(ACH_DEATHS, INT_MAX);
  // Claiming adds one to the leading digit and leaves the progress alone.
  DataCompute::setAchievementComplete(ACH_DEATHS);
  EXPECT_EQ(SaveData::_achievement_15, 299'999'999);
}

TEST_F(ProgressTest, DailyTasksCountInTheFirstSlotOfTheirEventUntilDone) {
  constexpr int SCORE_25000 = 3, ITEMS_5 = 42;
  DataCompute::setTaskType(1, SCORE_25000);
  DataCompute::setTaskType(2, ITEMS_5);
  // The same task twice: just the first of the two slots may count.
  DataCompute::setTaskType(3, ITEMS_5);

  // A best score: 10000 does not lower 20000, 26000 passes the 25000 asked for, and a later 5 does
  // not undo that.
  for (const auto& [score, progress] :
       {std::pair{20000, 20000}, {10000, 10000}, {26000, TASK_CLAIMABLE}, {5, TASK_CLAIMABLE}}) {
    task::setTaskProgress(EVENT_CLASSIC_SCORE, score);
    EXPECT_EQ(SaveData::_taskProgress_01, progress);
  }
  task::setTaskProgress(EVENT_ITEMS_PICKED_UP, 2);
  task::setTaskProgress(EVENT_ITEMS_PICKED_UP, 2);
  // No slot asks for this event, so nothing may change.
  task::setTaskProgress(EVENT_EXTREME_RUNS, 1);
  EXPECT_EQ(SaveData::_taskProgress_02, 4);
  EXPECT_EQ(SaveData::_taskProgress_03, 0);
  EXPECT_EQ(SaveData::_taskProgress_00, 0);
}

// Each claimed task sets a bit, three to a group, and a group becomes current when those before it
// are full. With 0b101 the first group is still open, with 0x0fff the fifth is current, and with
// 0x7fff none is left.
TEST_F(ProgressTest, OnlyTheCurrentGrowthGroupCounts) {
  const auto after = [](int claimed, GrowKind kind, int value) {
    SaveData::setFlag_growTask(claimed);
    SaveData::growTaskProgress.fill(20);
    task::setGrowTaskProgress(kind, value);
    return SaveData::growTaskProgress.get(kind % GROW_GROUP_SIZE);
  };
  EXPECT_EQ(after(0b101, GROW_FEVERS, 1), 21);
  EXPECT_EQ(after(0b111, GROW_ITEMS_USED, 1), 20);
  // Seconds keep the best value: 30 replaces the 20 that was filled in, 10 does not.
  EXPECT_EQ(after(0b111, GROW_EXTREME_SECONDS, 30), 30);
  EXPECT_EQ(after(0b111, GROW_EXTREME_SECONDS, 10), 20);
  EXPECT_EQ(after(0x0fff, GROW_DRAWS, 1), 21);
  EXPECT_EQ(after(0x7fff, GROW_DRAWS, 1), 20);
}

TEST_F(ProgressTest, EveryDayDealsABalancedSetAndEveryTaskComesUp) {
  std::set<int> seen;
  // Enough days that each row of the table should be drawn at least once.
  for (int day = 0; day < 2000; ++day) {
    const auto types = drawDailyTasks();
    seen.insert(types.begin(), types.end());
    std::set<int> events;
    std::array<int, DAILY_TASK_COUNT> diamonds;
    for (int slot = 0; slot < DAILY_TASK_COUNT; ++slot) {
      events.insert(QUEST_PROPERTY[types[slot]].event);
      diamonds[slot] = QUEST_PROPERTY[types[slot]].rewardCurrency == CURRENCY_DIAMOND;
    }
    // As many events as tasks means that no two tasks of a day wait for the same one.
    ASSERT_EQ(events.size(), types.size());
    // One diamond reward among the first three slots and one among the last two.
    ASSERT_EQ(diamonds[0] + diamonds[1] + diamonds[2], 1);
    ASSERT_EQ(diamonds[4] + diamonds[5], 1);
    ASSERT_EQ(QUEST_PROPERTY[types[0]].tier, TIER_MIDDLE);
    ASSERT_THAT(types[3], testing::AnyOf(51, 52, 53));
  }
  EXPECT_EQ(seen.size(), QUEST_PROPERTY.size());
}

// Saves hold these numbers, so the rows must not move.
TEST(ProgressTablesTest, RowsKeepTheirPlaces) {
  EXPECT_EQ(QUEST_DESCRIPTION[57], "累计完成3次装备升级");
  EXPECT_EQ(QUEST_PROPERTY[57].reward, 1500);
  EXPECT_EQ(QUEST_DESCRIPTION[60], "累计领取4次神秘豪礼");
  EXPECT_EQ(QUEST_PROPERTY[60].event, EVENT_ONLINE_GIFTS);

  EXPECT_EQ(std::reduce(ACHIEVEMENT_TYPE_COUNT.begin(), ACHIEVEMENT_TYPE_COUNT.end()), 185);
  // Every achievement has five places for names. This one has three tiers, so its fourth place is
  // empty.
  EXPECT_THAT(
      std::vector(&ACHIEVEMENT_NAME[ACH_PET_2_LEVEL * 5],
                  &ACHIEVEMENT_NAME[ACH_PET_2_LEVEL * 5 + 4]),
      testing::ElementsAre("开启叶栗狐宠物", "叶栗狐宠物达到20级", "叶栗狐宠物达到30级", ""));
  EXPECT_EQ(ACHIEVEMENT_NAME.back(), "累计领取75次神秘豪礼");
}

}  // namespace
