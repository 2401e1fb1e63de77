// Whole runs of the real game on its own courses, from the load to the result in the save.

#include <gmock/gmock.h>

#include "core/MyKTPlay.h"
#include "core/gamemenu.h"
#include "data/LocalTime.h"
#include "data/SaveData.h"

#include "tools/drive/pilot/Autopilot.h"

namespace {

// The score a run earns for distance alone. The tests use it to work out the expected score by
// themselves.
constexpr int POINTS_PER_METRE = 12;

// Drives the installed game by script and lets an autopilot play. Each test reads the save before
// the run, and compares it afterwards with the totals of the run itself.
class WholeRunsTest : public testing::Test {
 protected:
  WholeRunsTest() { driver.run("install \n launch"); }

  // The handle is taken only once the scene of that class is up, because the loading scene comes
  // first.
  void start(gamemenu::MenuType load, const std::string& sceneClass) {
    gamemenu::replaceScene(load);
    driver.run("until " + sceneClass);
    runScene = run::RunScene::running();
  }

  void awaitResult() { driver.run("until GameEnd 200 \n wait 0.1"); }

  const run::Totals& totals() const { return runScene->world().tally; }
  int metres() const { return totals().distance; }
  // Whole metres count, and the sum is cut to an integer: 100.9 m with a performance of 50.5 gives
  // 1200 + 50.5, so 1250.
  int score() const { return metres() * POINTS_PER_METRE + totals().performance; }
  float seconds() const { return runScene->world().tally.record().playTime; }

  drive::Driver driver;
  // The totals are read after the result has come up, so they go through this handle and not
  // through RunScene::running().
  engine::Handle<run::RunScene> runScene;
};

TEST_F(WholeRunsTest, AnExtremeRunToItsTimeOutMeetsTheHardestDailyTargets) {
  const int gold = SaveData::_gold, diamonds = SaveData::_diamond;
  start(gamemenu::MENU_LOAD_EXTREME, "Playing_04");
  drive::autoplay(driver, 200);
  awaitResult();

  EXPECT_NEAR(seconds(), 182, 0.1);
  EXPECT_GE(totals().itemCounts[MyItem::ITEM_SPEEDUP], 120);
  EXPECT_GE(totals().brokenBlocks, 50);
  EXPECT_GE(totals().gold, 500);
  EXPECT_GE(score(), 50'000);

  EXPECT_EQ(SaveData::_gold, gold + totals().gold);
  EXPECT_EQ(SaveData::_diamond, diamonds + totals().diamonds);
  EXPECT_EQ(SaveData::_challenge_top, score());
  EXPECT_EQ(SaveData::_challenge_farthest, metres());
  EXPECT_EQ(SaveData::_achievement_21, totals().itemCounts[MyItem::ITEM_SPEEDUP]);
  // An extreme run writes the challenge records and leaves this one untouched.
  EXPECT_EQ(SaveData::_top, 0);
}

TEST_F(WholeRunsTest, ATreasureRunPaysWhatWasGatheredAndSetsNoRecord) {
  const int gold = SaveData::_gold, diamonds = SaveData::_diamond, tickets = SaveData::_ticket;
  start(gamemenu::MENU_LOAD_TREASURE, "Playing_02");
  drive::autoplay(driver, 40);
  awaitResult();

  EXPECT_NEAR(seconds(), 32, 0.1);
  EXPECT_GE(totals().gold, 400);
  EXPECT_GE(totals().diamonds, 10);

  EXPECT_EQ(SaveData::_gold, gold + totals().gold);
  EXPECT_EQ(SaveData::_diamond, diamonds + totals().diamonds);
  EXPECT_EQ(SaveData::_ticket, tickets + totals().tickets);
  EXPECT_EQ(SaveData::_top + SaveData::_challenge_top + SaveData::_farthest, 0);
}

TEST_F(WholeRunsTest, EachDaysCompetitionHasItsRulesPausesAndRanksItsValue) {
  const std::string classic = "Playing_competition", extreme = "Playing_04_competition";
  const auto byMetres = [&] { return metres(); };
  const auto byScore = [&] { return score(); };
  // Functions and not numbers, since the values exist only once that day's run is over.
  const std::pair<std::string, std::function<int()>> week[] = {
      {classic, byMetres},
      {extreme, byScore},
      {classic, byScore},
      {extreme, byMetres},
      {classic, [&] { return totals().airJumps; }},
      {extreme, [&] { return totals().brokenBlocks; }},
      {classic, byScore}};
  for (const auto& [sceneClass, value] : week) {
    SCOPED_TRACE(testing::Message() << "weekday " << getWeekday());
    start(gamemenu::MENU_LOAD_COMPETITION, sceneClass);
    drive::autoplay(driver, 25);

    const float pausedAt = totals().distance;
    // Coming back to the foreground does not resume the run: five seconds add no distance, and
    // only the tap goes on.
    driver.run("background \n foreground \n wait 5");
    EXPECT_EQ(totals().distance, pausedAt);
    driver.run("tap 11421");

    awaitResult();
    // Keeps the next check from passing with zero on both sides.
    EXPECT_GT(value(), 0);
    EXPECT_EQ(MyKTPlay::_instance->own.score, value());
    // Moves on by one day, to the next entry of the week.
    driver.run("clock 86400");
  }
}

}  // namespace
