// Whole runs over the real courses, played by the autopilot.

#include "tools/drive/pilot/Autopilot.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "data/SaveData.h"
#include "engine/base/Random.h"
#include "game/result/RunResult.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class AutopilotTest : public testing::Test {
 protected:
  AutopilotTest() { driver.run("install \n launch"); }

  // Seeds the generator before the lines run, so that what they draw from it depends on the seed.
  // The world belongs to the scene held here, so use the reference only until the next call.
  const run::World& startRun(std::string_view lines, int seed = 1) {
    engine::seedRandom(seed);
    driver.run(lines);
    scene = run::RunScene::running();
    return scene->world();
  }

  // Fails the test if the hero goes down first, or five minutes pass.
  void playUntil(const std::function<bool()>& isDone) {
    drive::Autopilot pilot(driver);
    // isDone is asked before the checks, so a goal reached on the last frame still counts. A
    // failed ASSERT leaves only this function, and the calling test goes on.
    for (int left = drive::Driver::framesIn(300); !isDone(); --left) {
      ASSERT_TRUE(left > 0 && !scene->world().stage.isDead)
          << scene->world().tally.distance << " m";
      pilot.touch();
      driver.step();
    }
  }

  void playToTheEnd() {
    playUntil([this] { return scene->hasEnded(); });
    driver.run("until GameEnd \n wait 0.1");
  }

  static constexpr std::string_view CLASSIC = "open 2 \n until Playing";

  // Declared before the scene handle and so destroyed after it: the handle lets go while the
  // driver still exists.
  drive::Driver driver;
  engine::Handle<run::RunScene> scene;
};

TEST_F(AutopilotTest, AClassicRunGoesThroughEveryTurnAndItsWinningsAreSaved) {
  const run::World& world = startRun(CLASSIC);
  const MyHero& hero = world.stage.hero;
  bool hasFlown = false, hasSwung = false, hasSprung = false, hasHidden = false;
  playUntil([&] {
    // These moments come at different times, so each flag stays set once seen. Waiting for isCalm
    // as well ends the stretch at a quiet point for the tap that follows.
    hasFlown |= world.stage.isFever;
    hasSwung |= hero.ropeAnchor != nullptr;
    hasSprung |= hero.isOnSpringboardArc();
    hasHidden |= hero.small;
    return hasFlown && hasSwung && hasSprung && hasHidden && world.isCalm();
  });

  driver.run("tap 14704");
  const float pausedAt = world.tally.distance;
  // Five seconds of autoplay must add no distance, which shows that the tap has paused the run.
  driver.run("autoplay 5");
  EXPECT_EQ(world.tally.distance, pausedAt);
  driver.run("tap 11421 \n await visible 22228 == true \n tap 22243");

  const float revivedAt = world.tally.distance;
  // 500 more metres show that the run really carries on after the revival.
  playUntil([&] { return world.tally.distance > revivedAt + 500; });
  driver.run("await visible 22228 == true \n tap 22245 \n until GameEnd \n wait 0.1");

  const EndParameters record = world.tally.record();
  EXPECT_EQ(SaveData::_farthest, record.distance);
  EXPECT_EQ(SaveData::_top, record.distance * RunResult::POINTS_PER_METRE + record.performance);
  // The save is read back through the driver's own commands and held against the figures that the
  // finished run has tallied.
  driver.run(fmt::format(R"(
    expect get gold == {}
    expect get diamond == {}
    expect get achievement_14 == {}  # fevers
    expect get achievement_15 == 2   # deaths
  )",
                         record.gold, record.diamond, world.tally.feverCount));
}

// The daily tasks ask for these amounts.
TEST_F(AutopilotTest, TwoThousandMetresOfAClassicRunPayWhatTheTasksReckonWith) {
  for (int seed = 1; seed <= 3; ++seed) {
    const run::Tally& tally = startRun(CLASSIC, seed).tally;
    playUntil([&] { return tally.distance >= 2000; });
    const float score = tally.distance * RunResult::POINTS_PER_METRE + tally.performance;
    EXPECT_GE(tally.feverCount, 3) << seed;
    EXPECT_THAT(tally.gold, AllOf(Ge(300), Le(520))) << seed;
    EXPECT_THAT(score, AllOf(Ge(54'000), Le(75'000))) << seed;
  }
}

TEST_F(AutopilotTest, AnExtremeRunLastsUntilItsTimeIsOut) {
  const run::World& world = startRun("open 3 \n until Playing_04");
  // playUntil fails if the hero goes down, so a run that gets through it has ended in another way.
  playToTheEnd();
  EXPECT_GT(world.stage.playTime, 180);
  EXPECT_GE(world.tally.itemCounts[MyItem::ITEM_SPEEDUP], 120);
  EXPECT_GE(world.tally.gold, 500);
  EXPECT_EQ(SaveData::_gold, world.tally.gold);
  EXPECT_EQ(SaveData::_challenge_farthest, world.tally.record().distance);
}

TEST_F(AutopilotTest, TheTreasureChunksLastTheWholeRun) {
  for (int seed = 1; seed <= 3; ++seed) {
    // The save lasts through all three runs while the tally starts again with each, so only the
    // difference can match.
    const int goldBefore = SaveData::_gold;
    const run::World& world = startRun("open 4 \n until Playing_02", seed);
    playToTheEnd();
    EXPECT_FALSE(world.stage.course.hasRunOut()) << seed;
    EXPECT_GE(world.tally.gold, 300) << seed;
    EXPECT_EQ(SaveData::_gold - goldBefore, world.tally.gold) << seed;
  }
}

}  // namespace
