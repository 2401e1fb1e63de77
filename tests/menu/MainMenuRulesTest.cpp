/*
 * Checks the main menu's rules without building its screens: waits, scroll odds, bonus labels, the
 * ranking window, goals, weekly rewards and badges. A test writes save data or the ranking
 * service's own score, calls a rule and compares the answer. The bonus labels are held against the
 * loadout that a run would use, so the menu cannot promise something else than the run gives.
 */
#include "core/MyKTPlay.h"
#include "data/DataCompute.h"
#include "data/Quests.h"
#include "game/run/Loadout.h"
#include "menu/main/BadgeRules.h"
#include "menu/main/BoardWindow.h"
#include "menu/main/Bonuses.h"
#include "menu/main/CompetitionRules.h"
#include "menu/main/ModeChoice.h"
#include "menu/main/ReadyItems.h"
#include "tests/support/Save.h"

namespace {

using namespace mainmenu;
using namespace std::chrono_literals;
using MainMenuRulesTest = SaveTest;

TEST_F(MainMenuRulesTest, TheJadeDragonShortensTheWaitForTheTreasureRun) {
  DataCompute::setLastBonusTime();
  pass(1s);
  // The wait is 1200 seconds, one of which has passed. The dragon cuts it to 900, which leaves
  // 899, and after 901 seconds it stops at 0 instead of going negative.
  EXPECT_EQ(treasureWait(), 1199);
  SaveData::petLV.set(PET_JADE_DRAGON, 0);
  EXPECT_EQ(treasureWait(), 899);
  pass(900s);
  EXPECT_EQ(treasureWait(), 0);
}

TEST_F(MainMenuRulesTest, AScrollRollFallsIntoItsShareAndTheLastPercentIntoNone) {
  // A share ends just below its upper bound: 10.99 still falls into the first, while 11 opens the
  // second.
  EXPECT_EQ(scrollOfRoll(10.99f), SCROLL_SPRINT_200);
  EXPECT_EQ(scrollOfRoll(11), SCROLL_SPRINT_400);
  EXPECT_EQ(scrollOfRoll(98.9f), SCROLL_GOLDEN_TOUCH);
  EXPECT_EQ(scrollOfRoll(99), std::nullopt);
}

TEST_F(MainMenuRulesTest, TheBonusLabelsAgreeWithTheRunForEveryPiece) {
  for (int equip = 0; equip < EQUIP_COUNT; ++equip) {
    SaveData::equipLV.set(equip, 2);
    DataCompute::setEquipped(0, equip, HERO_YEHAOGE);
    const auto loadout = run::Loadout::of(HERO_YEHAOGE, 0, run::PERKS_RESULT);
    // The label is a whole percentage. The added 0.01 keeps float error from costing a point:
    // 28.9999 would otherwise be cut to 28.
    EXPECT_EQ(scoreBonusPercent(), std::trunc(loadout.scoreBonus * 100 + 0.01f)) << equip;
    EXPECT_EQ(goldBonusPercent(), std::trunc(loadout.goldBonus * 100 + 0.01f)) << equip;
  }
}

TEST_F(MainMenuRulesTest, TheFoxAddsItsBonusForHeroinesOnly) {
  SaveData::petLV.set(PET_FOX, 0);
  SaveData::setSelectPet(PET_FOX);
  SaveData::heroLV.set(HERO_HAITANG, 0);
  for (const int hero : {HERO_YEHAOGE, HERO_HAITANG}) {
    SaveData::setSelectHero(hero);
    const auto loadout = run::Loadout::of(hero, 0, run::PERKS_RESULT);
    EXPECT_NEAR(scoreBonusPercent(), loadout.scoreBonus * 100, 0.01) << hero;
    EXPECT_NEAR(goldBonusPercent(), loadout.goldBonus * 100, 0.01) << hero;
  }
}

TEST(BoardWindowTest, OpensAroundTheOwnRow) {
  struct Case {
    int rank, count, firstRow, rowCount;
  };
  // The window opens one row above the own one: rank 50 has index 49, so it starts at 48. It
  // leaves at least four rows in view, so rank 99 starts at 100 - 4 = 96 and not at 97. A player
  // who is off the board, with rank 0 or 500, gets an extra row at the end: 10 rows become 11, and
  // the window starts at 7.
  for (const Case c : {Case{0, 0, 0, 1}, Case{0, 10, 7, 11}, Case{1, 100, 0, 100},
                       Case{50, 100, 48, 100}, Case{99, 100, 96, 100}, Case{500, 100, 97, 101}}) {
    EXPECT_EQ(BoardWindow::around(c.rank, c.count), (BoardWindow{c.firstRow, c.rowCount}))
        << c.rank << " of " << c.count;
  }
}

TEST(BoardWindowTest, ADragMovesByRowsAndStopsAtBothEnds) {
  struct Case {
    BoardWindow from;
    float drag;
    BoardWindow to;
  };
  // A row is 95 high. From row 3, a drag of -200 leaves 3 * 95 - 200 = 85, which is row 0 with 85
  // left over; 100 from the top gives row 1 and 5. With 8 rows the end lies at (8 - 4) * 95 = 380,
  // held as row 3 plus 95. Four rows fit at once and do not move.
  for (const Case& c :
       {Case{{3, 8}, -200, {0, 8, 85}}, Case{{3, 8}, -900, {0, 8, 0}}, Case{{0, 8}, 100, {1, 8, 5}},
        Case{{0, 8}, 900, {3, 8, 95}}, Case{{0, 4}, 50, {0, 4, 0}}}) {
    BoardWindow window = c.from;
    window.drag(c.drag);
    EXPECT_EQ(window, c.to) << c.drag;
  }
}

TEST_F(MainMenuRulesTest, OnlyTheNextGoalIsPaidAndOnlyWhenItIsMet) {
  MyKTPlay::_instance->own.score = 2500;
  // A score of 2500 meets the second goal too, but it stays closed until the first has been
  // claimed.
  EXPECT_FALSE(claimGoal(1));
  EXPECT_TRUE(claimGoal(0));
  EXPECT_FALSE(claimGoal(0));
  EXPECT_TRUE(claimGoal(1));
  EXPECT_FALSE(claimGoal(2));
  EXPECT_EQ(SaveData::_gold, 3000);

  MyKTPlay::_instance->own.score = 3000;
  EXPECT_TRUE(claimGoal(2));
  EXPECT_FALSE(isGoalClaimable(SaveData::_topReward));
}

TEST_F(MainMenuRulesTest, TheWeeklyRewardGoesByBandsOfRanks) {
  for (const int rank : {0, 1, 2, 3, 20, 21, 51, 101}) {
    if (const auto reward = rewardOfWeeklyRank(rank)) reward->grant();
  }
  // The rewards add up over all the ranks tried, so a band that starts or ends one rank off shifts
  // a total.
  EXPECT_EQ(SaveData::_diamond, 1000 + 500 + 400 + 200 + 100);
  EXPECT_EQ(SaveData::_gold, 20000);
}

TEST_F(MainMenuRulesTest, AClaimableTaskOutranksAnOpenOne) {
  SaveData::taskProgress.fill(0, DAILY_TASK_COUNT - 1, TASK_CLAIMED);
  EXPECT_EQ(taskBadge(), TaskBadge::AllClaimed);
  SaveData::taskProgress.set(2, 5);
  EXPECT_EQ(taskBadge(), TaskBadge::Open);
  // Task 2 is still open at this point, so the result shows which state wins.
  SaveData::taskProgress.set(3, TASK_CLAIMABLE);
  EXPECT_EQ(taskBadge(), TaskBadge::Claimable);
}

TEST_F(MainMenuRulesTest, TheShopsAreMarkedForAffordableLevelsAndForPieces) {
  struct Case {
    int level, gold, pieces;
    ShopBadge badge;
  };
  // Level prices rise by 100 from 500, so five levels from 0 cost 500 + 600 + 700 + 800 + 900 =
  // 3500. From 27 only two are left, at 3200 + 3300 = 6500, and at 29 there is nothing to buy.
  // Fifteen pieces earn a hint, and twenty outrank it with Unlockable.
  for (const Case c : {Case{0, 3499, 14, ShopBadge::None}, Case{0, 3500, 0, ShopBadge::Hint},
                       Case{27, 6499, 0, ShopBadge::None}, Case{27, 6500, 0, ShopBadge::Hint},
                       Case{29, 99999, 0, ShopBadge::None}, Case{0, 0, 15, ShopBadge::Hint},
                       Case{0, 3500, 20, ShopBadge::Unlockable}}) {
    SaveData::setGold(c.gold);
    SaveData::heroLV.set(HERO_YEHAOGE, c.level);
    SaveData::hero_piece.set(HERO_HUAXINGHEN, c.pieces);
    SaveData::petLV.set(PET_CAT, c.level);
    SaveData::pet_piece.set(PET_JADE_DRAGON, c.pieces);
    EXPECT_EQ(heroShopBadge(), c.badge) << c.level << ' ' << c.gold << ' ' << c.pieces;
    EXPECT_EQ(petShopBadge(), c.badge) << c.level << ' ' << c.gold << ' ' << c.pieces;
  }
}

}  // namespace
