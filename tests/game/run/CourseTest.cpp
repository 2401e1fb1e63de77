/*
 * Checks which chunks a course deals and how a run passes from one to the next. The first tests
 * ask the chunk sources directly through deal(), giving the number of the chunk and the time
 * played. The later ones start real runs on chunks written for the purpose and step them until a
 * seam is crossed or the result shows. The last test moves the backdrop by itself.
 */
#include <set>

#include "data/SaveData.h"
#include "tests/game/run/RunTest.h"
#include "tests/support/LogCapture.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

class CourseTest : public RunTest {
 protected:
  using Names = std::vector<std::string>;

  // The next chunks that a source deals, without their folder.
  Names deal(run::ChunkSource& source, int count, float playTime = 0) {
    // Nine characters are cut off as the folder, so a source with nothing more to deal gives an
    // empty name.
    Names names;
    while (count-- > 0) names.push_back(source(_dealt++, playTime).value_or("data/map/").substr(9));
    return names;
  }

  static void expectDistinct(const Names& names, std::string_view family) {
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size());
    EXPECT_THAT(names, testing::Each(testing::StartsWith(std::string(family))));
  }

 private:
  // Counts on across calls of deal(), so a source sees one unbroken sequence of chunks.
  int _dealt = 0;
};

TEST_F(CourseTest, ClassicChunksComeInGroupsThatBeginWithTheirFirst) {
  run::ChunkSource source = run::ClassicChunks();
  const Names opening = deal(source, 3);
  const std::string code = opening[0].substr(0, 7);
  EXPECT_THAT(code, testing::AnyOf("map001_", "map002_", "map003_"));
  // One of three groups opens the course, and its three chunks come in their written order.
  EXPECT_EQ(opening, (Names{code + "01", code + "02", code + "03"}));

  const std::pair<std::string, int> groups[] = {
      {"map101_", 4}, {"map102_", 5}, {"map103_", 5}, {"map999_", 9}};
  for (const auto& [family, count] : groups) {
    const Names names = deal(source, count);
    EXPECT_EQ(names[0], family + "01");
    expectDistinct(names, family);
  }
  // After all nine have been dealt they start over without repeats, but now any of them may come
  // first.
  expectDistinct(deal(source, 9), "map999_");
}

TEST_F(CourseTest, ExtremeChunksGoByTheClock) {
  run::ChunkSource source = run::ExtremeChunks();
  // The first two chunks come from fixed families, even with 100 seconds on the clock. From the
  // third on the time decides: 89.9 is still the early family, and 90 already opens the wider
  // choice.
  expectDistinct(deal(source, 1, 100), "Windmap011_");
  expectDistinct(deal(source, 1, 100), "Windmap012_");
  expectDistinct(deal(source, 14, 89.9f), "Windmap021_");
  // All 14 are used up by now, so this one must come from a second round of the same family.
  expectDistinct(deal(source, 1, 89.9f), "Windmap021_");
  expectDistinct(deal(source, 23, 90), "Windmap0");
  expectDistinct(deal(source, 10, 135), "Windmap041_");
}

TEST_F(CourseTest, TheTreasureCourseIsTheTwoChunksOfOneGroup) {
  run::ChunkSource source = run::TreasureChunks();
  const Names names = deal(source, 3);
  const std::string group = names[0].substr(0, 11);
  EXPECT_THAT(group, testing::MatchesRegex("jiangli00[123]_"));
  EXPECT_EQ(names, (Names{group + "01", group + "02", ""}));
}

TEST_F(CourseTest, TheSpeedRisesWithTheChunksAndCloudsCrossTheSeam) {
  // The chunks have no floor but only a floating cloud road as long as the chunk. The hero stays
  // on the ground only if the clouds of the next chunk are there in time.
  const Thing gap{"float", 0, 100, 2000, 20};
  startOn(CLASSIC, Names(9, writeChunk("clouds", {gap}, 2000)));
  world().powerUps.escalatorTime.set(0);
  stepUntil([&] { return stage().course.chunksPassed() == 4; });
  // The speed changes in the step after the fourth chunk has been counted, not in the same one.
  EXPECT_EQ(stage().runSpeed, 560);
  stepFrames(1);
  EXPECT_EQ(stage().runSpeed, 620);
  EXPECT_TRUE(hero().onGround);
}

// A picture between the step that lays a chunk and the one before shows it on its way with the
// course, from the place where the seam stood.
TEST_F(CourseTest, AChunkEntersTheCourseMovingWithIt) {
  startOn(CLASSIC, Names(3, writeChunk("short", {FLOOR}, 2000)));
  float seamBefore = 0;
  stepUntil([&] {
    if (stage().course.chunksPassed() == 2) return true;
    // Kept from the last step before the new chunk is laid, since that is where the chunk would
    // have stood.
    seamBefore = stage().course.nextMapX();
    return false;
  });
  const MyMap& laid = stage().course.curMap();
  const float stride = seamBefore - laid.getPositionX();
  ASSERT_GT(stride, 0);
  for (const float fraction : {0.0f, 0.5f}) {
    // Fraction 0 is the picture of the step before, a whole stride to the right, and 0.5 lies half
    // a stride away.
    EXPECT_NEAR(laid.toWorldAt(fraction).tx - laid.toWorld().tx, stride * (1 - fraction), 1e-3)
        << fraction;
  }
}

TEST_F(CourseTest, WithoutANextChunkTheRunEndsWithItsWinnings) {
  const std::string good = writeChunk("good", {FLOOR, {"bgold", 800, GROUND}}, 2000);
  const std::string garbled = writeChunk("garbled", {}, 0);
  writeChunk("good-but-behind_1", {FLOOR});
  writeChunk("good-but-behind_3", {}, 0);
  for (const Mode mode : {CLASSIC, CLASSIC_CONTEST, EXTREME, EXTREME_CONTEST, TREASURE}) {
    for (const std::string& bad : {garbled, good + "-missing", good + "-but-behind"}) {
      // A new capture for each case, so that an error from an earlier one can't satisfy the check.
      LogCapture log;
      const int before = SaveData::_gold;
      startOn(mode, {good, bad});
      // Gives the run at least 100 gold, so a payment that failed to come would show.
      tally().setGoldOffset(100);
      stepUntil([&] { return showsResult(); });
      // The winnings are paid when the result screen runs, not when it is created.
      stepFrames(1);
      EXPECT_GE(SaveData::_gold, before + 100);
      EXPECT_THAT(log.errors, Contains(HasSubstr(bad)));
    }
  }
}

TEST_F(CourseTest, WithoutAFirstChunkNoRunHangs) {
  LogCapture log;
  for (const Mode mode : {CLASSIC, EXTREME, TREASURE}) {
    startOn(mode, {"nowhere"});
    // The limit turns a run that waits forever for its chunk into a failure.
    stepUntil([&] { return showsResult(); }, 3);
  }
}

TEST_F(CourseTest, BackdropRowsGoRoundWithoutLosingTheirSpacing) {
  start(CLASSIC);
  run::Backdrop& backdrop = stage().backdrop;
  for (const run::bgList set : {run::BG_SNOW, run::BG_RAIN, run::BG_SAKURA, run::BG_MAPLE}) {
    backdrop.setBackground(set);
    const engine::Node* front = runScene->getChildByName("frondGround");
    for (int frame = 0; frame < 600; ++frame) backdrop.runBackground(FRAME, 560);
    // Setting the same background again must leave the row where it is, or the places below would
    // be those of a fresh one.
    backdrop.setBackground(set);

    std::set<int> places;
    for (const auto& sprite : front->getChildren()) places.insert(lround(sprite->getPositionX()));
    // Four pieces 440 apart repeat after 1760. 8400 is four rounds and 1360 more, so the piece
    // from 220 goes to -1140 and comes back in at 620. Rounding absorbs the drift of 600 small
    // steps.
    EXPECT_EQ(places, (std::set{180, 620, 1060, 1500}));  // 8400 px on from 220
  }
  backdrop.setBackground(run::BG_NONE);
  EXPECT_EQ(runScene->getChildByName("background"), nullptr);
}

}  // namespace
