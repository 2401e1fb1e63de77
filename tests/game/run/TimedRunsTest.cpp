/*
 * Plays the runs that a clock limits, and the competition runs, on small hand-written chunks, and
 * checks them by the tally, the HUD texts and the save. Tests start a mode, step whole frames or
 * seconds, and often hand out items or set power-ups directly through world() so that nothing
 * depends on meeting them. Several tests start more than one run on the same save, so what an
 * earlier run or wear() left there still counts in the next.
 */
#include "core/MyKTPlay.h"
#include "data/LocalTime.h"
#include "data/SaveData.h"
#include "engine/base/Clock.h"
#include "tests/game/run/RunTest.h"

namespace {

using ExtremeRunTest = RunTest;
using TreasureRunTest = RunTest;
using CompetitionRunTest = RunTest;

// The help flag is set for both runs, but the contest starts at once. Only the plain run stands
// still until the button is pressed, and that press clears the flag.
TEST_F(ExtremeRunTest, TheFirstRunWaitsBehindItsRules) {
  SaveData::setFlag_challengeHelp(true);
  start(EXTREME_CONTEST);
  stepFrames(1);
  EXPECT_GT(tally().distance, 0);

  start(EXTREME);
  stepSeconds(1);
  EXPECT_EQ(stage().playTime, 0);
  press(48595);
  stepFrames(1);
  EXPECT_GT(tally().distance, 0);
  EXPECT_FALSE(SaveData::_flag_challengeHelp);
}

TEST_F(ExtremeRunTest, TheGaugeDecaysWhenNoCrystalComes) {
  // One item is granted each time, and the gauge must be back near 3 after 2.3 s, or after 3.3 s
  // with equip 11 worn.
  for (const float wait : {2, 3}) {
    if (wait == 3) wear(11);
    start(EXTREME);
    stepSeconds(10);
    world().rewards.grantItem(MyItem::ITEM_SPEEDUP, {});
    stepSeconds(wait + 0.3f);
    EXPECT_NEAR(world().gauge.value(), 3, 0.2);
  }
}

TEST_F(ExtremeRunTest, AFullGaugeBuysFourFastSecondsOverClouds) {
  start(EXTREME, {{"road", 0, 0, 1000, GROUND}, {"float", 1000, 100, LONG, 20}});
  world().gauge.setBonusScaleOffset(100);
  // Each frame closes a tenth of the gap to 1000: 700 + 30 = 730, then 730 + 27 = 757.
  for (const float speed : {700, 730, 757}) {
    stepFrames(1);
    EXPECT_FLOAT_EQ(stage().runSpeed, speed);
  }
  stepSeconds(3.9f);
  EXPECT_EQ(stage().runSpeed, 1000);
  EXPECT_TRUE(hero().onGround && hero().afterImage);
  stepSeconds(1);
  EXPECT_EQ(stage().runSpeed, 700);
  EXPECT_EQ(tally().speedUps, 1);
}

TEST_F(ExtremeRunTest, TimeRunsOutEvenInASprintAndDistanceScoresEverMore) {
  wear(41);
  start(EXTREME);
  EXPECT_EQ(textOf(22202) + ":" + textOf(22204), "03:20");
  // 200 s less 134.5 s leaves 65.5 s, which is shown as 01:05.
  stepSeconds(134.5f);
  EXPECT_EQ(textOf(22202) + ":" + textOf(22204), "01:05");
  // 134.5 s at 700 is 94,150 px: 50,000 at 0.2 and 44,150 at 0.24 give 20,596.
  EXPECT_NEAR(tally().performance, 50'000 * 0.2 + (134.5 * 700 - 50'000) * 0.24, 10);

  stepSeconds(65);
  world().powerUps.setAcceleratedTime(run::ACC_FAST, 1500, 300);
  stepUntil([&] { return runScene->getChildByName("timeoutArmature"); }, 0.6f);
  const int metres = tally().distance;
  stepSeconds(1.9f);
  EXPECT_FALSE(showsResult());
  stepSeconds(0.2f);
  EXPECT_EQ(SaveData::_challenge_farthest, metres);
  EXPECT_EQ(SaveData::_achievement_15, 0) << "it is no death";
}

TEST_F(TreasureRunTest, NothingHurtsAndTheClockEndsIt) {
  start(TREASURE, {{"traps1", 2000, 50}, {"darts", 3000, 70}, {"road2", 4000, 0, 100, 720}});
  EXPECT_FALSE(SaveData::_flag_rewardModeOperate);
  // 1059 frames of a sixtieth are 17.65 s, so a 30 s clock shows 12.35, or 12.34 after rounding.
  stepFrames(1059);
  EXPECT_THAT(textOf(14814) + "." + textOf(14817), testing::AnyOf("12.34", "12.35"));
  EXPECT_FALSE(runScene->getChildByName("time_warning")->isVisible());

  const int diamonds = SaveData::_diamond;
  tally().setDiamondOffset(7);
  stepSeconds(14.3f);
  EXPECT_TRUE(runScene->getChildByName("time_warning")->isVisible());
  EXPECT_EQ(textOf(14814) + "." + textOf(14817), "0.00");
  EXPECT_EQ(textOf(14709), "480");
  EXPECT_EQ(std::pair(hero().hp, hero().getPositionX()), std::pair(hero().maxHp, 400.0f));
  stepSeconds(0.2f);
  EXPECT_EQ(SaveData::_diamond, diamonds + 7);
}

TEST_F(TreasureRunTest, ADashStartsAfreshAndOnlyThePulseDrawsFromAfar) {
  start(TREASURE, {{"gold", 3200, 600}});
  // A dash is over within 1.3 s, as the last check shows, so full speed 1.6 s after the first item
  // means that the second one started the time anew.
  for (int dash = 0; dash < 2; ++dash) {
    world().rewards.grantItem(MyItem::ITEM_SPRINT1, {});
    stepSeconds(0.8f);
    EXPECT_EQ(stage().runSpeed, 1600);
  }
  EXPECT_EQ(tally().performance, 0);
  world().rewards.grantItem(MyItem::ITEM_MAGNET1, {});
  stepSeconds(0.5f);
  EXPECT_EQ(std::pair(tally().performance, stage().runSpeed), std::pair(10.0f, 800.0f));
}

TEST_F(CompetitionRunTest, EachWeekdayRanksItsOwnValue) {
  constexpr int METRES = 100, SCORE = 12 * METRES, AIR_JUMPS = 7, BLOCKS = 37;
  const std::pair<Mode, int> week[] = {{CLASSIC_CONTEST, METRES},    {EXTREME_CONTEST, SCORE},
                                       {CLASSIC_CONTEST, SCORE},     {EXTREME_CONTEST, METRES},
                                       {CLASSIC_CONTEST, AIR_JUMPS}, {EXTREME_CONTEST, BLOCKS},
                                       {CLASSIC_CONTEST, SCORE}};
  for (const auto& [mode, value] : week) {
    start(mode);
    dieAndAwaitOffer();
    // Replaces only the Totals part of the tally, between the death and the result. The four
    // values differ (100, 1200, 7, 37), so ranking the wrong one fails.
    static_cast<run::Totals&>(tally()) = {
        .distance = METRES, .airJumps = AIR_JUMPS, .brokenBlocks = BLOCKS};
    stepUntil([&] { return showsResult(); });
    stepFrames(1);
    EXPECT_EQ(MyKTPlay::_instance->pendingScore, value) << "weekday " << getWeekday();
    engine::setWallClock(engine::wallClock() + std::chrono::days(1));
  }
}

}  // namespace
