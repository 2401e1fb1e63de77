/*
 * Follows a run from the hero's fall to the result screen: the death sprint, the revive offer,
 * giving up, pausing, and what is written to the save data. Most tests let the hero drop off the
 * screen, wait for a panel, press a button and step on to either side of a time limit. Waits are
 * in simulated seconds, so the limits can be checked to a tenth of a second. The winnings are
 * compared after the result scene has appeared.
 */
#include "data/Roster.h"
#include "data/SaveData.h"
#include "tests/game/run/RunTest.h"

namespace {

class RunEndTest : public RunTest {
 protected:
  static int deaths() { return SaveData::_achievement_15; }

  void giveUp() {
    press(GIVE_UP);
    stepUntil([&] { return showsResult(); });
    stepFrames(1);
  }
};

TEST_F(RunEndTest, TheOfferStopsTheClockAndComesAgainUntilItLapses) {
  start(CLASSIC);
  for (int death = 1; death <= 3; ++death) {
    dieAndAwaitOffer();
    // The clock is compared for exact equality, as it must not advance by even one frame under the
    // offer.
    const float time = stage().playTime;
    stepSeconds(2);
    EXPECT_EQ(stage().playTime, time);
    press(REVIVE);
    land();
    EXPECT_EQ(deaths(), death);
  }
  dieAndAwaitOffer();
  // The offer lasts three seconds: 2.9 is still too early for the result, and 3.1 is past it.
  stepSeconds(2.9f);
  EXPECT_FALSE(showsResult());
  stepSeconds(0.2f);
  EXPECT_TRUE(showsResult());
}

TEST_F(RunEndTest, OnlyTheFirstOfferOfTheLastHeroWaitsForEver) {
  SaveData::setSelectHero(HERO_FUTURE_KUNOICHI);
  SaveData::heroLV.set(HERO_FUTURE_KUNOICHI, 0);
  start(CLASSIC);
  dieAndAwaitOffer();
  stepSeconds(10);
  press(REVIVE);
  land();
  dieAndAwaitOffer();
  stepSeconds(3.1f);
  EXPECT_TRUE(showsResult());
}

TEST_F(RunEndTest, ASprinterOffScreenDoesNotDieAndADeathCountsOnce) {
  for (const Mode mode : {CLASSIC, CLASSIC_CONTEST, EXTREME, EXTREME_CONTEST}) {
    // Sets the death counter back to zero, so the expected counts hold in each mode.
    resetSave();
    start(mode);
    world().powerUps.setAcceleratedTime(run::ACC_FAST, 1500, 60);
    // Far below the screen, the sprinter must come back up to the ground; if not, land() runs out
    // of time and throws.
    hero().setPositionY(-5000);
    land();
    EXPECT_EQ(deaths(), 0);

    hero().hurtTime = -1;
    // Two hits and then the fall give three reasons to die, but just one death and one burst of 21
    // fliers may follow.
    world().lives.setHPOffset(-hero().hp);
    world().lives.setHPOffset(-1);
    dieAndAwaitOffer();
    EXPECT_EQ(deaths(), 1);
    EXPECT_EQ(world().fliers.flyItems().size(), 21u);
  }
}

TEST_F(RunEndTest, TheDeathSprintIsOfferedOnceAndEndsInTheSameDeath) {
  SaveData::setCountSiWangChongCi(2);
  start(CLASSIC);
  dropOffScreen();
  stepSeconds(3);
  press(SPRINT_OFFER);
  EXPECT_EQ(stage().runSpeed, 2000);
  stepUntil([&] { return stage().isDead; });
  EXPECT_GT(tally().distance, 300);
  stepSeconds(1.1f);
  EXPECT_TRUE(isShown(REVIVE_PANEL));
  // The fall and the end of the sprint are one death, and one of the two sprints is used.
  EXPECT_EQ(std::pair(SaveData::_countSiWangChongCi, deaths()), std::pair(1, 1));
}

TEST_F(RunEndTest, AnUnusedDeathSprintGivesWayToTheRevive) {
  SaveData::setCountSiWangChongCi(1);
  start(CLASSIC);
  dropOffScreen();
  // The unused offer still holds the revive panel back at 5.9 seconds and has given way by 6.1.
  // Letting it lapse costs nothing.
  stepSeconds(5.9f);
  EXPECT_FALSE(isShown(REVIVE_PANEL));
  stepSeconds(0.2f);
  EXPECT_TRUE(isShown(REVIVE_PANEL));
  EXPECT_EQ(SaveData::_countSiWangChongCi, 1);
}

TEST_F(RunEndTest, AHeroWhoIsDownWithASprintUnderWayCanStillGiveUp) {
  SaveData::setCountJiSuChongCi(1);
  start(CLASSIC);
  dropOffScreen();
  press(SPRINT_OFFER);
  stepUntil([&] { return isShown(REVIVE_PANEL); });
  giveUp();
}

TEST_F(RunEndTest, TheEndHandsOverTheWinningsAndReportsProgress) {
  SaveData::setCountDeFenJiaCheng(2);
  const int gold = SaveData::_gold;
  // The magnet comes first so that it can pull in the two coins, which hang high above the ground.
  start(CLASSIC, {FLOOR, {"magnet", 800, GROUND}, {"bgold", 1500, 500}, {"gold", 1600, 500}});
  runTo(5400);
  dieAndAwaitOffer();
  giveUp();
  const run::Loadout& loadout = stage().loadout;
  EXPECT_EQ(SaveData::_gold, gold + int(5 * (1 + loadout.goldBonus)));
  EXPECT_EQ(SaveData::_farthest, 100);
  // The distance gives 100 * 12 = 1200 and the coin 10, plus the loadout's bonus on the coin
  // alone. Without that bonus it is 1210 * 1.3, about 1573.
  EXPECT_EQ(SaveData::_top, int((100 * 12 + 10 * (1 + loadout.scoreBonus)) * 1.3f));
  EXPECT_EQ(SaveData::_countDeFenJiaCheng, 1);
  EXPECT_EQ(SaveData::_achievement_03, 1) << "runs";
  EXPECT_EQ(SaveData::_achievement_09, 1) << "magnets";
}

// Giving up and then reviving after all leaves no offer, so the fall ends the run by itself.
TEST_F(RunEndTest, AFallAndATimeOutInOneFrameCommitOnce) {
  start(EXTREME);
  dieAndAwaitOffer();
  press(GIVE_UP);
  press(REVIVE);
  land();
  tally().itemCounts[MyItem::ITEM_SPEEDUP] = 4;
  // Puts the clock at the time limit, so the fall in the next frame coincides with the time
  // running out. A second commit would show as 8 instead of 4.
  stage().playTime = 180;
  dropOffScreen();
  stepFrames(2);
  EXPECT_TRUE(showsResult());
  EXPECT_EQ(SaveData::_achievement_21, 4);
}

TEST_F(RunEndTest, APauseStopsEveryRunButNotUnderTheReviveOffer) {
  constexpr int CONTINUE = 11421;
  // The part after the loop goes on with the last run, so the last mode must be one with a revive
  // offer, which the treasure run lacks.
  for (const Mode mode : {TREASURE, EXTREME, CLASSIC}) {
    start(mode);
    stepSeconds(1);
    runScene->pauseGame();
    stepFrames(1);
    const float distance = tally().distance;
    // A second request during a pause must not leave another pause behind, so one press of the
    // button is enough to go on.
    runScene->pauseGame();
    stepSeconds(1);
    press(CONTINUE);
    stepSeconds(2);
    EXPECT_EQ(tally().distance, distance);
    stepSeconds(0.3f);
    EXPECT_GT(tally().distance, distance);
    EXPECT_EQ(runScene->getChildByName("pause"), nullptr);
  }

  dieAndAwaitOffer();
  input.keyDown("P");
  // Under the offer neither the key nor the call opens the pause; it appears in the first frame
  // after the revive.
  runScene->pauseGame();
  press(REVIVE);
  EXPECT_EQ(runScene->getChildByName("pause"), nullptr);
  stepFrames(1);
  EXPECT_NE(runScene->getChildByName("pause"), nullptr);
}

// The pause button pressed in the frame that is due to bring up the offer.
TEST_F(RunEndTest, APauseThatComesWithTheOfferHoldsTheOfferBackUntilTheRunGoesOn) {
  constexpr int CONTINUE = 11421;
  start(CLASSIC);
  dropOffScreen();
  const float deathTime = stage().playTime;
  // Stops one frame short of the offer, because press() steps a frame itself, and that is the
  // frame in which the offer is due.
  stepUntil([&] { return stage().playTime + FRAME > deathTime + 1; });
  press(PAUSE);
  EXPECT_TRUE(isShown(CONTINUE));
  EXPECT_FALSE(isShown(REVIVE_PANEL));

  press(CONTINUE);
  stepUntil([&] { return isShown(REVIVE_PANEL); });
  EXPECT_EQ(runScene->getChildByName("pause"), nullptr);
  EXPECT_FALSE(runScene->isPaused());
}

}  // namespace
