// The proof that the courses are fair: the autopilot crosses every chunk that the game deals.

#include "tools/drive/pilot/Trial.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/base/Files.h"
#include "tests/game/run/RunTest.h"
#include "tests/tools/BakedChunks.h"
#include "tools/drive/Driver.h"

namespace {

using testing::UnorderedElementsAreArray;
using Speeds = std::set<int>;
using Deals = std::map<std::string, Speeds>;

// Together 6000 deals, meant to bring up every chunk of a family at every speed it can have. The
// comparisons with bakedChunks() fail if a chunk never turns up.
constexpr int CHUNKS_IN_A_RUN = 30;
constexpr int RUNS = 200;

// What many runs deal, with the speeds for the n-th chunk of a run.
Deals dealsOf(const run::RunRules& rules, const std::function<Speeds(int)>& speedsOf) {
  constexpr float SECONDS_PER_CHUNK = 10;
  Deals deals;
  for (int i = 0; i < RUNS; ++i) {
    // Each run starts from its own copy of the rules' source, so nothing that one run changes in
    // it carries over to the next.
    run::ChunkSource source = rules.chunks;
    for (int passed = 0; passed < CHUNKS_IN_A_RUN; ++passed) {
      // value() throws if the source deals nothing. Chunks are counted from 0 for the source but
      // from 1 for speedsOf().
      deals[source(passed, passed * SECONDS_PER_CHUNK).value()].merge(speedsOf(passed + 1));
    }
  }
  return deals;
}

std::vector<std::string> namesOf(const Deals& deals) {
  std::vector<std::string> names;
  for (const auto& [name, speeds] : deals) names.push_back(name);
  return names;
}

class TrialTest : public RunTest {
 protected:
  TrialTest() { driver.run("launch"); }

  void expectClear(const Deals& deals) {
    for (const auto& [chunk, speeds] : deals) {
      // Tries just the slowest and the fastest speed; the set makes them one when they are equal.
      // `speeds` is never empty here as long as speedsOf() gives at least one speed.
      for (const int speed : Speeds{*speeds.begin(), *speeds.rbegin()}) {
        EXPECT_EQ(crossChunk(driver, {chunk, speed}), "clear") << chunk << " at " << speed;
        // A _3 piece exists only for a chunk with a passage, which is then crossed a second time
        // through its doors.
        if (!engine::assetExists(chunk + "_3.tmx")) continue;
        EXPECT_EQ(crossChunk(driver, {.chunk = chunk, .speed = speed, .takesDoors = true}), "clear")
            << chunk << " at " << speed << ", through its passage";
      }
    }
  }

  drive::Driver driver;
};

TEST_F(TrialTest, TellsAFairChunkFromAnUnfairOne) {
  constexpr int LENGTH = 5000, EDGE = 1500;
  const auto gap = [](int width) {
    // The second floor is as long as the whole chunk, so it reaches past the end whatever the
    // width of the gap.
    return Things{{"road", 0, 0, EDGE, GROUND}, {"road", EDGE + width, 0, LENGTH, GROUND}};
  };
  // The same gap of 900 is fatal when empty and clear with a rope from 1800 to 2100 in it. The
  // spikes stand 40 apart from 1500 to 2260, and the darts are stacked at one x, 100 apart.
  Things barredGap = gap(900), spikeBed{FLOOR}, dartCurtain{FLOOR};
  barredGap.push_back({"rope", EDGE + 300, 600, 300, 30});
  for (int i = 0; i < 20; ++i) spikeBed.push_back({"traps1", EDGE + 40 * i, GROUND});
  for (int i = 0; i < 5; ++i) dartCurtain.push_back({"darts", EDGE, GROUND + 100 * i});

  // Covers each verdict. A gap of 680 lies between the clear 500 and the fatal 900 and counts as a
  // close call, so a chunk that needs perfect timing does not pass as clear.
  const std::pair<Things, std::string> CASES[] = {
      {gap(500), "clear"},
      {gap(680), "close call at cell"},
      {gap(900), "fallen at cell"},
      {barredGap, "clear"},
      {spikeBed, "hurt at cell"},
      {dartCurtain, "hurt at cell"},
      {{FLOOR, {"road2", EDGE, 0, 300, 600}}, "stopped at cell 49"}};
  for (const auto& [things, verdict] : CASES) {
    const std::string chunk = writeChunk("case", things, LENGTH);
    EXPECT_THAT(crossChunk(driver, {chunk, 560}), testing::StartsWith(verdict));
  }
}

TEST_F(TrialTest, EveryClassicChunkCanBeCrossedAtTheSpeedsItIsDealtAt) {
  const run::RunRules rules = run::classicRules();
  const Deals deals = dealsOf(rules, [&](int ordinal) {
    // Finds the first level whose bound is not yet passed: with bounds of 3 and 8, the fourth
    // chunk gets the second level's speed. The last bound must reach CHUNKS_IN_A_RUN, or there
    // would be no level to read.
    const auto holds = [&](const run::SpeedLevel& level) { return ordinal <= level.chunks; };
    return Speeds{std::ranges::find_if(rules.speedLevels, holds)->speed};
  });
  EXPECT_THAT(namesOf(deals), UnorderedElementsAreArray(bakedChunks("map")));
  expectClear(deals);
}

TEST_F(TrialTest, EveryExtremeChunkCanBeCrossedAtBothSpeeds) {
  const run::RunRules rules = run::extremeRules();
  const Deals deals = dealsOf(rules, [&](int) {
    // Both speeds go with every chunk, wherever in the run it is dealt.
    return Speeds{static_cast<int>(rules.baseSpeed), static_cast<int>(rules.rushSpeed)};
  });
  EXPECT_THAT(namesOf(deals), UnorderedElementsAreArray(bakedChunks("Windmap")));
  expectClear(deals);
}

}  // namespace
