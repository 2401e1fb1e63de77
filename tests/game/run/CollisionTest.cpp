/*
 * Pins the collision rules of a run at their borders, where a pixel or less decides. Roads, walls
 * and bars are given in map coordinates and moved by the map's x, the last argument, before they
 * meet the hero.
 */
#include "game/run/Collision.h"

#include <gmock/gmock.h>

#include "tests/support/LogCapture.h"

namespace {

using namespace run;
using engine::MapObject;
using engine::Vec2;
using testing::Optional;

// Centre and size, so the hero spans 356 to 444 across and 200 to 300 upward.
constexpr Box HERO{{400, 250}, {88, 100}};

TEST(CollisionTest, TouchingEdgesOverlapAndNegativeSizesDoNot) {
  EXPECT_TRUE(boxesOverlap(HERO, {{464, 250}, {40, 40}}));
  EXPECT_FALSE(boxesOverlap(HERO, {{464.1f, 250}, {40, 40}}));
  EXPECT_TRUE(boxesOverlap(HERO, {{400, 250}, {0, 0}}));

  LogCapture log;
  EXPECT_FALSE(boxesOverlap(HERO, {{400, 250}, {-1, 40}}));
  EXPECT_THAT(log.errors, testing::ElementsAre("矩形的长、宽不能小于0"));
}

TEST(CollisionTest, AFallLandsOnTheFirstRoadThatItSweepsThrough) {
  const MapObject roads[] = {{1000, 0, 500, 120}, {1000, 0, 600, 160}};
  // The feet fall from 200 to 161 and miss the top at 160; a fall of 41 passes it. A long fall
  // passes both tops, and the first road in the list wins, not the higher one.
  EXPECT_EQ(floorUnder(HERO, 39, roads, -800), std::nullopt);
  EXPECT_THAT(floorUnder(HERO, 41, roads, -800), Optional(160));
  EXPECT_THAT(floorUnder(HERO, 500, roads, -800), Optional(120));
  // The road begins at 1000 - 555 = 445, one pixel past the hero's front.
  EXPECT_EQ(floorUnder(HERO, 500, roads, -555), std::nullopt) << "short of the edge";
  EXPECT_EQ(floorUnder({{400, 100}, HERO.size}, 500, roads, -800), std::nullopt) << "below them";
}

TEST(CollisionTest, OnlyAWallAtTheHerosFrontStopsIt) {
  const MapObject walls[] = {{1000, 0, 300, 220}};
  // The wall's left side is at 435, within 10 of the front at 444. At 450 it is not reached yet,
  // and at 400 it is too far behind the front to count.
  EXPECT_THAT(wallAhead(HERO, 10, walls, -565), Optional(435));
  EXPECT_EQ(wallAhead(HERO, 10, walls, -550), std::nullopt);
  EXPECT_EQ(wallAhead(HERO, 10, walls, -600), std::nullopt);
  EXPECT_EQ(wallAhead({{400, 280}, HERO.size}, 10, walls, -565), std::nullopt);
}

TEST(CollisionTest, TheHookCatchesOnlyUpwardAndStrictlyInsideABar) {
  const MapObject bars[] = {{700, 585, 200, 30}};
  // The path crosses the bar's middle line, at 585 + 15 = 600, where x is 800. Crossing it at
  // either end of the bar, or merely stopping on it, is no catch.
  EXPECT_THAT(hookCatch({780, 580}, {820, 620}, bars, 0), Optional(Vec2{800, 600}));
  EXPECT_EQ(hookCatch({680, 580}, {720, 620}, bars, 0), std::nullopt);
  EXPECT_EQ(hookCatch({880, 580}, {920, 620}, bars, 0), std::nullopt);
  EXPECT_EQ(hookCatch({760, 560}, {800, 600}, bars, 0), std::nullopt);
  EXPECT_EQ(hookCatch({820, 620}, {780, 580}, bars, 0), std::nullopt);
}

TEST(CollisionTest, AGapClosesInSteps) {
  // The step is a tenth of 250 but a fifth of 100 and 10, and a gap of 3 closes at once.
  const std::pair<float, float> cases[] = {{250, 25}, {100, 20}, {10, 2}, {3, 3}, {0, 0}};
  for (const auto& [gap, step] : cases) {
    EXPECT_EQ(stepToward(gap), step);
    EXPECT_EQ(stepToward(-gap), -step);
  }
}

}  // namespace
