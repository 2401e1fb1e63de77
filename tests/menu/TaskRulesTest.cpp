/*
 * Checks the sorting of daily tasks and achievements, and the claims on tasks, achievement levels,
 * gifts, high score rows and growth tasks. A claim test sets up progress or moves the clock, calls
 * a claim function, and compares its answer and the saved balances with exact numbers. The fixture
 * empties the purses first, so a balance is the sum of what the test has collected. A claim that
 * succeeded is tried again to show that it pays once.
 */
#include "data/DataCompute.h"
#include "menu/events/EventRules.h"
#include "menu/tasks/AchievementRules.h"
#include "menu/tasks/QuestRules.h"
#include "tests/support/Save.h"

namespace {

using achievements::AchievementData;
using quests::s_questInfo;
using namespace std::chrono_literals;

constexpr int FOUR_DRAWS = 56;  // task types
constexpr int TWO_DRAWS = 55;   // for 25 diamonds

class TaskRulesTest : public SaveTest {
 protected:
  TaskRulesTest() {
    SaveData::setGold(0);
    SaveData::setDiamond(0);
    SaveData::setTicket(0);
    // SaveTest has set the clock by now, so the gifts count from that Monday and pass(24h) leads
    // to the second day.
    SaveData::setStartDay(getLocalDay());
  }
};

// Each item goes before every later one, and before neither itself nor an earlier one.
template <class Item, class Before>
void expectStrictOrder(const std::vector<Item>& items, Before before) {
  // All pairs are tried in both directions, and each item against itself, because a comparator
  // that is no strict order makes std::sort undefined. Eight tasks make 64 checks.
  for (size_t a = 0; a < items.size(); ++a) {
    for (size_t b = 0; b < items.size(); ++b) {
      EXPECT_EQ(before(items[a], items[b]), a < b) << a << " against " << b;
    }
  }
}

TEST_F(TaskRulesTest, DailyTasksGoClaimableThenByShareThenClaimed) {
  // Three of four draws go before one of two. That ties with two of four, and the tie falls to the
  // lower first number, 1 before 2.
  const std::vector<s_questInfo> tasks = {{3, TWO_DRAWS, TASK_CLAIMABLE},
                                          {5, TWO_DRAWS, TASK_CLAIMABLE},
                                          {4, FOUR_DRAWS, 3},
                                          {1, TWO_DRAWS, 1},
                                          {2, FOUR_DRAWS, 2},
                                          {0, TWO_DRAWS, 0},
                                          {0, TWO_DRAWS, TASK_CLAIMED},
                                          {1, TWO_DRAWS, TASK_CLAIMED}};
  expectStrictOrder(tasks, quests::taskSlotBefore);
}

TEST_F(TaskRulesTest, AchievementsGoLeaderThenByCappedShareThenClaimed) {
  // Jumps at 9999 still stand behind 3 login days, so going past the goal earns no better place.
  // Rows marked true go last, even for the type that leads the others.
  const std::vector<AchievementData> entries = {
      {25, false, ACH_TIERS_CLAIMED, 1}, {3, false, ACH_LOGIN_DAYS, 0},
      {9999, false, ACH_JUMPS, 1},       {19, false, ACH_DEATHS, 0},
      {0, false, ACH_CLASSIC_RUNS, 0},   {0, false, ACH_DRAWS, 0},
      {25, true, ACH_TIERS_CLAIMED, 0},  {9999, true, ACH_JUMPS, 0},
      {9999, true, ACH_JUMPS, 1}};
  expectStrictOrder(entries, achievements::compareAchievementData);
}

TEST_F(TaskRulesTest, ADailyTaskPaysOnceWhenDoneAndMoreWithTheMouse) {
  DataCompute::setTaskType(2, TWO_DRAWS);
  DataCompute::setTaskProgress(2, 1);
  EXPECT_FALSE(quests::claim(2));

  DataCompute::setTaskProgress(2, TASK_CLAIMABLE);
  DataCompute::setPetLv(PET_MOUSE, 1);
  EXPECT_TRUE(quests::claim(2));
  EXPECT_FALSE(quests::claim(2));
  EXPECT_EQ(SaveData::_diamond, 37);
}

TEST_F(TaskRulesTest, AnAchievementPaysEachReachedLevelOnceAndInTurn) {
  DataCompute::setAchievementProgress(ACH_JUMPS, 1000);
  const auto claim = [](int level) { return achievements::claim({0, false, ACH_JUMPS, level}); };
  // 1000 jumps are enough for level 1, yet it is refused until level 0 has been claimed.
  EXPECT_FALSE(claim(1));
  EXPECT_TRUE(claim(0));
  EXPECT_FALSE(claim(0));
  EXPECT_TRUE(claim(1));
  EXPECT_FALSE(claim(2));
  EXPECT_EQ(SaveData::_diamond, 20 + 30);
  EXPECT_EQ(DataCompute::getAchievementProgress(ACH_TIERS_CLAIMED), 2);
  EXPECT_EQ(achievements::list().size(), 43 + 2);
}

TEST_F(TaskRulesTest, EachGiftIsPaidOnceAndOnlyOnItsDay) {
  EXPECT_FALSE(gift::claim(gift::SECOND));
  EXPECT_TRUE(gift::claim(gift::FIRST));
  EXPECT_FALSE(gift::claim(gift::FIRST));

  // With the flag cleared, only the date can refuse the first gift on the second day.
  SaveData::setIsFirstGiftGet(false);
  pass(24h);
  EXPECT_FALSE(gift::claim(gift::FIRST));
  EXPECT_TRUE(gift::claim(gift::SECOND));
  EXPECT_FALSE(gift::claim(gift::SECOND));

  SaveData::setIsSecondGiftGet(false);
  pass(24h);
  EXPECT_FALSE(gift::claim(gift::SECOND));
  EXPECT_EQ(SaveData::_diamond, 58 + 188);
}

TEST_F(TaskRulesTest, AHighScoreRowIsPaidOnceFromItsScoreOn) {
  SaveData::setTop(300'000);
  EXPECT_FALSE(highscore::claim(4));
  EXPECT_TRUE(highscore::claim(3));
  EXPECT_FALSE(highscore::claim(3));
  EXPECT_EQ(SaveData::_gold, 10'000);
  // Row 3 sets bit 3, and the refused row 4 leaves no bit.
  EXPECT_EQ(SaveData::_flag_normalReward, 0b1000);
}

TEST_F(TaskRulesTest, ARefusedGrowthClaimLeavesTheFlagsAlone) {
  task::setGrowTaskProgress(GROW_FEVERS, 50);
  EXPECT_FALSE(growth::claim(GROW_CLASSIC_RUNS));
  EXPECT_FALSE(growth::claim(GROW_EXTREME_SECONDS));  // the same row of a later group
  EXPECT_FALSE(growth::claimFinal());
  EXPECT_TRUE(growth::claim(GROW_FEVERS));
  EXPECT_FALSE(growth::claim(GROW_FEVERS));
  EXPECT_EQ(SaveData::_flag_growTask, 0b10);
  EXPECT_EQ(SaveData::_gold, 1000);

  // With the fourteen low bits set the final claim goes through and adds bit 15: 0x3fff | 0x8000
  // is 0xbfff.
  SaveData::setFlag_growTask(0x3fff);
  EXPECT_TRUE(growth::claimFinal());
  EXPECT_FALSE(growth::claimFinal());
  EXPECT_EQ(SaveData::_flag_growTask, 0xbfff);
  EXPECT_EQ(SaveData::_ticket, 5);
}

}  // namespace
