/*
 * Checks what a run starts with, given the hero, pet, equipment, scroll and stock in the save
 * data. Some tests work out a loadout directly and compare it with a bare one, which cancels the
 * base values; others start a classic run and read the hero, power-ups and save data. The save
 * must be set up before the loadout is made or the run started, because later changes do not reach
 * it.
 */
#include "data/Roster.h"
#include "data/SaveData.h"
#include "data/Scrolls.h"
#include "tests/game/run/RunTest.h"

namespace {

class LoadoutTest : public RunTest {
 protected:
  static run::Loadout loadoutOf(int hero, int level = 0) {
    return run::Loadout::of(hero, level, run::classicRules().perks);
  }

  // Starting the run uses the scroll up, so it has to be set again before the next start.
  void startWithScroll(int scroll) {
    SaveData::setShenMiJuanZhouType(scroll);
    start(CLASSIC);
    EXPECT_EQ(SaveData::_shenMiJuanZhouType, SCROLL_NONE);
  }
};

TEST_F(LoadoutTest, TheBestPieceWinsAndLevelsAboveTheFirstCountOneMore) {
  const run::Loadout bare = loadoutOf(0);
  // Item 24 alone adds 0.05 at level 0, yet the total stays at the better piece's 0.145, with
  // nothing added for the weaker one.
  wear(0, 2, 0);
  wear(24, 0, 1);
  const run::Loadout worn = loadoutOf(0);
  EXPECT_FLOAT_EQ(worn.scoreBonus - bare.scoreBonus, 0.145f);
  EXPECT_FLOAT_EQ(worn.blockScoreScale - bare.blockScoreScale, 2.9f);
  EXPECT_FLOAT_EQ(worn.flyScoreScale, 1.145f);
}

TEST_F(LoadoutTest, JumpsAndLivesOfEquipmentAndHeroAddUp) {
  // The hero is chosen before wear(), which fills the slots of whoever is selected. The first run
  // gives the number of lives without equipment.
  SaveData::setSelectHero(HERO_HUAXINGHEN);
  SaveData::heroLV.set(HERO_HUAXINGHEN, 49);
  start(CLASSIC);
  const int lives = hero().hp;
  wear(6, 0, 0);
  wear(9, 0, 1);
  start(CLASSIC);
  EXPECT_EQ(hero().maxJumps, 4);
  EXPECT_EQ(hero().hp, lives + 1);
}

TEST_F(LoadoutTest, TheFoxHelpsOnlyHeroines) {
  // Taking one lead from the other cancels what a hero or a pet gives to both sides, and leaves
  // the part that the fox gives to heroines alone.
  const auto leadOfHeroine = [](int pet) {
    SaveData::setSelectPet(pet);
    return loadoutOf(HERO_HAITANG).scoreBonus - loadoutOf(HERO_YEHAOGE).scoreBonus;
  };
  EXPECT_NEAR(leadOfHeroine(PET_FOX) - leadOfHeroine(PET_MOUSE), 0.15, 1e-6);
}

TEST_F(LoadoutTest, TheLastScrollsGiveWhatTheyAreSoldAs) {
  const auto gifts = [&](int scroll) {
    startWithScroll(scroll);
    return std::tuple(hero().shield, hero().absorbGold, world().powerUps.changeWholeRun);
  };
  EXPECT_EQ(gifts(16), std::tuple(true, false, false));
  EXPECT_EQ(gifts(17), std::tuple(false, true, false));
  EXPECT_EQ(gifts(18), std::tuple(false, false, true));
  EXPECT_EQ(gifts(19), std::tuple(false, false, true));
  EXPECT_EQ(gifts(20), std::tuple(false, false, false));
  EXPECT_EQ(SaveData::_achievement_30, 5);
}

TEST_F(LoadoutTest, OtherScrollsBringABonusOrAGuest) {
  const run::Loadout bare = loadoutOf(0);
  startWithScroll(SCROLL_GOLD_50);
  EXPECT_FLOAT_EQ(stage().loadout.goldBonus, bare.goldBonus + 0.5f);
  startWithScroll(SCROLL_SCORE_100);
  // With a bare bonus of 0.05, for example, the label would read 105.
  EXPECT_EQ(textOf(14856), "得分+" + std::to_string(lround(100 + bare.scoreBonus * 100)) + "%");
  startWithScroll(SCROLL_GUEST_HERO);
  EXPECT_EQ(hero().type, HERO_HAITANG);
  EXPECT_EQ(stage().loadout.goldFlierCount, 2) << "she is awakened";
}

TEST_F(LoadoutTest, StockIsKeptWhenAScrollGivesTheSame) {
  SaveData::setCountBaoHuZhao(3);
  SaveData::setCountDianShiChengJin(3);
  SaveData::setCountChaoJiChongCi(3);
  // Three runs would use up three of each kind, but the run whose scroll already gives the effect
  // leaves that stock alone: 3 - 2 = 1.
  for (const int scroll : {SCROLL_SHIELD, SCROLL_GOLDEN_TOUCH, SCROLL_SPRINT_400}) {
    startWithScroll(scroll);
  }
  EXPECT_EQ(SaveData::_countBaoHuZhao, 1);
  EXPECT_EQ(SaveData::_countDianShiChengJin, 1);
  EXPECT_EQ(SaveData::_countChaoJiChongCi, 1);
}

// The sources are added one by one without taking the earlier ones away, so the results show their
// rank: the scroll beats the super sprint, which beats the pet's sprint, and the button is offered
// when none of them applies.
TEST_F(LoadoutTest, ARunStartsWithOneSprintAtMost) {
  const auto sprint = [&] {
    return std::tuple(world().powerUps.sprintSpeed(), tally().sprintMetres,
                      tally().record().boostedRun, isShown(SPRINT_OFFER));
  };
  SaveData::setCountJiSuChongCi(1);
  start(CLASSIC);
  EXPECT_EQ(sprint(), std::tuple(0, 0, false, true));
  SaveData::setSelectPet(PET_THUNDER_BEAST);
  start(CLASSIC);
  EXPECT_EQ(sprint(), std::tuple(2500, 1000, false, false));
  SaveData::setCountChaoJiChongCi(2);
  SaveData::setFarthest(3001);
  start(CLASSIC);
  EXPECT_EQ(sprint(), std::tuple(4000, 1500, true, false));
  startWithScroll(SCROLL_SPRINT_1200);
  EXPECT_EQ(sprint(), std::tuple(3000, 1200, true, false));
}

TEST_F(LoadoutTest, TheStartSprintIsOnOfferForFiveSeconds) {
  SaveData::setCountJiSuChongCi(2);
  start(CLASSIC);
  stepSeconds(5.1f);
  EXPECT_FALSE(isShown(SPRINT_OFFER));

  start(CLASSIC);
  stepSeconds(4);
  press(SPRINT_OFFER);
  EXPECT_EQ(stage().runSpeed, 2500);
  // Of the two in stock one is left: letting the first offer lapse was free, and pressing the
  // second cost one.
  EXPECT_EQ(SaveData::_countJiSuChongCi, 1);
  EXPECT_FALSE(SaveData::_flag_useItem);
}

TEST_F(LoadoutTest, TimedGrantsComeByTheClock) {
  SaveData::setSelectPet(PET_RAINBOW_DRAGON);
  wear(8, 0, 0);
  wear(10, 0, 1);
  start(CLASSIC);
  // This pet already gives a shield at the start, which would hide the one that comes by the
  // clock.
  hero().setShield(false);
  const run::PowerUps& powerUps = world().powerUps;
  // The steps add up to 29.9, 30.1, 39.9 and 40.1 seconds, one look on either side of the grants
  // at 30 and 40 seconds.
  stepSeconds(29.9f);
  EXPECT_FALSE(hero().shield || powerUps.escalatorTime.isRunning());
  stepSeconds(0.2f);
  EXPECT_TRUE(hero().shield && powerUps.escalatorTime.isRunning() && powerUps.attracts());
  stepSeconds(9.8f);
  EXPECT_FALSE(powerUps.isChanging() || powerUps.attracts());
  stepSeconds(0.2f);
  EXPECT_NEAR(powerUps.changeTime.left(), 10, 0.2);
}

}  // namespace
