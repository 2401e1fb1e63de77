/*
 * Checks the rules of the world frame by frame: jumps, walls, rope, traps, blocks, darts, items
 * and effects. Each test lays its objects at chosen x positions of a chunk, steps until the hero
 * has reached or met them, and reads the hero, the tally or the HUD. The hero keeps his place on
 * the screen while the chunk scrolls under him, so a chunk x plus mapX() is a screen x. Unless a
 * sprint is on, a classic run scrolls at 560 px a second.
 */
#include "data/SaveData.h"
#include "tests/game/run/RunTest.h"

namespace {

class WorldStepTest : public RunTest {
 protected:
  // The new maximum has to be set before the refill, which brings the hero's lives up to it.
  void startWithLives(int lives, const Things& things) {
    start(CLASSIC, things);
    hero().maxHp = lives;
    world().lives.refill();
  }

  int countOnChunk(std::string_view name) {
    return std::ranges::count(stage().course.curMap().getChildren(), name, &engine::Node::getName);
  }
};

TEST_F(WorldStepTest, PressesAreServedOneAFrameAndAThirdJumpIsDropped) {
  start(CLASSIC);
  land();
  // All three taps arrive before a frame has passed. The first frame takes the jump from the
  // ground, the next one the air jump, and the third tap has no jump left.
  for (int tap = 0; tap < 3; ++tap) {
    input.keyDown("Space");
    input.keyUp("Space");
  }
  stepFrames(1);
  EXPECT_EQ(std::pair(hero().onGround, hero().jumpCount), std::pair(false, 0));
  stepFrames(2);
  EXPECT_EQ(tally().airJumps, 1);
  land();
  EXPECT_EQ(hero().getPositionY(), STANDING_Y);
}

TEST_F(WorldStepTest, AWallPushesTheHeroOffTheScreen) {
  start(CLASSIC, {FLOOR, {"road2", 1200, 0, 300, 400}});
  stepSeconds(1.6f);
  // After 1.6 s about 896 px have gone by, so the wall stands near 304 and holds the hero's middle
  // 44 px before it, near 260.
  EXPECT_FLOAT_EQ(hero().getPositionX() + 44, 1200 + stage().course.mapX());
  stepUntil([&] { return stage().isDead; }, 1);
  EXPECT_LT(hero().getPositionX(), 0);
}

TEST_F(WorldStepTest, TheHookSwingsTheHeroOverAGap) {
  wear(36);
  start(CLASSIC, {{"road", 0, 0, 1000, GROUND},
                  {"rope", 1300, 600, 400, 30},
                  {"road", 1750, 0, LONG, GROUND}});
  runTo(800);
  // The hook is tried from the ground first, where it must not catch. It is then held after 14
  // frames of a jump, with the gap already ahead.
  press(ROPE);
  EXPECT_EQ(world().hook.rope(), nullptr) << "not from the ground";
  runTo(980);
  press(JUMP);
  stepFrames(14);
  hold(ROPE);
  stepUntil([&] { return hero().ropeAnchor != nullptr; }, 1);
  EXPECT_EQ(tally().performance, 100);
  EXPECT_EQ(SaveData::_achievement_07, 1);
  land();
  EXPECT_EQ(world().hook.rope(), nullptr);
}

TEST_F(WorldStepTest, AJumpOnASpringboardFliesItsArc) {
  start(CLASSIC, {FLOOR, {"chain", 1000, GROUND, 30, 60}});
  runTo(1000);
  press(JUMP);
  runTo(1250);
  EXPECT_NEAR(hero().getPositionY(), GROUND + 430, 10);
  // A press during the flight spends no air jump, so the count stays 0 and the arc carries on
  // beyond 2230.
  press(JUMP);
  EXPECT_EQ(hero().jumpCount, 0);
  land();
  EXPECT_GT(hero().getPositionX() - stage().course.mapX(), 2230);
}

TEST_F(WorldStepTest, AHiddenPassageLeadsOverTheBackPieceAndOutAgain) {
  writeChunk("split_3", {{"road", 0, 0, LONG, 300},
                         {"event1", 1200, 340},
                         {"bgold", 1600, 300},
                         {"event2", 2000, 300}});
  const std::string main =
      writeChunk("split_1", {FLOOR, {"event0", 1000, GROUND}, {"event1", 2200, 200}});
  // The course gets the name without its "_1". The main piece and the back piece "split_3" both
  // belong to that name.
  startOn(CLASSIC, {main.substr(0, main.size() - 2)});
  runTo(1000);
  // The jump at the door takes the hero out of sight. He comes up small at 1200 on the back piece,
  // gathers the gold at 1600, leaves by 2000 and is back at full size after 2200.
  press(JUMP);
  EXPECT_TRUE(hero().disappeared);
  runTo(1900);
  EXPECT_EQ(std::tuple(hero().small, hero().isVisible(), tally().gold), std::tuple(true, true, 5));
  EXPECT_FLOAT_EQ(hero().getPositionY(), 335);
  runTo(2600);
  EXPECT_EQ(std::tuple(hero().small, hero().isVisible(), hero().getLocalZOrder()),
            std::tuple(false, true, 1000));
  EXPECT_EQ(hero().getPositionY(), STANDING_Y);
}

TEST_F(WorldStepTest, DoorsOnAChunkWithoutABackPieceAreIgnored) {
  start(CLASSIC, {FLOOR, {"event0", 1000, GROUND}, {"event2", 1500, GROUND}});
  runTo(1000);
  // With no back piece to lead to, the door leaves the press as a plain jump.
  press(JUMP);
  EXPECT_GT(hero().vy, 0);
  runTo(1600);
  EXPECT_TRUE(hero().isVisible());
}

TEST_F(WorldStepTest, SpikesTakeTheShieldAndThenOneLifeAtATime) {
  startWithLives(3, {FLOOR,
                     {"traps1", 1000, GROUND - 30},
                     {"traps1", 3500, GROUND - 30},
                     {"traps1", 3530, GROUND - 30}});
  hero().setShield(true);
  runTo(1100);
  EXPECT_EQ(std::pair(hero().shield, hero().hp), std::pair(false, 3));
  // The two spikes lie 30 px apart, about a twentieth of a second, and together they cost one
  // life.
  runTo(3700);
  EXPECT_EQ(hero().hp, 2);
  EXPECT_TRUE(isShown(14760));
  EXPECT_FALSE(isShown(14761));
}

TEST_F(WorldStepTest, ABlockStopsTheHeroFromTheSideAndBreaksUnderItsFeet) {
  start(CLASSIC, {FLOOR, {"sblock1", 1000, GROUND}, {"block1", 2500, GROUND}});
  runTo(780);
  press(JUMP);
  stepUntil([&] { return tally().brokenBlocks == 1; }, 1);
  EXPECT_EQ(hero().vy, 650);
  EXPECT_FLOAT_EQ(tally().performance, 200 * stage().loadout.blockScoreScale);

  // The second block is met from the side. It pushes the hero back like a wall and stays whole.
  stepUntil([&] { return hero().getPositionX() < 300; });
  EXPECT_EQ(tally().brokenBlocks, 1);
}

TEST_F(WorldStepTest, ADartWarnsAndThenHitsOrIsDodged) {
  // Both darts start at the same x. The one at floor height hits, and the one at 500 passes over
  // and counts as dodged.
  startWithLives(3, {FLOOR, {"darts", 2000, GROUND}, {"darts", 2000, 500}});
  stepUntil([&] { return !world().darts.inFlight().empty(); });
  // The tolerance covers the 9.3 px that the course scrolls in one frame.
  EXPECT_NEAR(2000 + stage().course.mapX(), 280 + 550 + 400, 10);
  stepUntil([&] { return world().darts.inFlight().empty(); });
  EXPECT_EQ(hero().hp, 2);
  EXPECT_EQ(tally().dartsDodged, 1);
}

TEST_F(WorldStepTest, ASprintClearsItsWayAndEndsOnClouds) {
  start(CLASSIC, {{"road", 0, 0, 1200, GROUND},
                  {"float", 1200, 100, LONG, 20},
                  {"sprint", 900, GROUND},
                  {"traps1", 1500, GROUND},
                  {"block1", 1600, GROUND},
                  {"diamond", 1700, 50}});
  stepUntil([&] { return hero().accelerated; });
  stepFrames(1);
  EXPECT_EQ(stage().runSpeed, 1120);
  runTo(2000);
  // The sprint has cleared the spike, broken the block and gathered the diamond, although that
  // lies lower than the clouds.
  EXPECT_TRUE(stage().course.curMap().trapList.empty());
  EXPECT_EQ(std::pair(tally().brokenBlocks, tally().diamonds), std::pair(1, 1));
  land();
  EXPECT_EQ(stage().runSpeed, 560);
}

TEST_F(WorldStepTest, ConversionTurnsNearCoinsToGoldForEightSeconds) {
  start(CLASSIC, {FLOOR,
                  {"change", 800, GROUND},
                  {"copper", 2000, GROUND},
                  {"silver1", 2100, GROUND},
                  {"copper", 7000, GROUND}});
  runTo(7100);
  // The two near coins count 10 each as gold, and the last one 2 as copper. Eight seconds from 800
  // end near 5280, well before 7000.
  EXPECT_EQ(tally().performance, 22);
  EXPECT_EQ(textOf(14717), "22");
}

TEST_F(WorldStepTest, FliersAreCollectedOnlyOnceTheyHaveArrived) {
  start(CLASSIC);
  land();
  world().powerUps.setAbsorbGoldTime(10);
  for (const int kind : {FlyItem::FLY_GOLD, FlyItem::FLY_DIAMOND, FlyItem::FLY_BIG}) {
    world().fliers.addFlyItem(hero().getPosition(), kind);
  }
  // The fliers start right on the hero, so touching him is not enough: after ten frames all three
  // are still in flight.
  stepFrames(10);
  EXPECT_EQ(world().fliers.flyItems().size(), 3u);
  stepUntil([&] { return world().fliers.flyItems().empty(); }, 2);
  EXPECT_EQ(std::tuple(tally().performance, tally().diamonds, hero().giant),
            std::tuple(100, 1, true));
}

TEST_F(WorldStepTest, ABurstThrowsADiamondInEveryOtherWindow) {
  start(CLASSIC);
  const auto diamondsAt = [&](float metres) {
    tally().distance = metres;
    // Cleared first, so that the count covers this burst alone.
    world().fliers.clear();
    world().fliers.addFlyItem({});
    return std::ranges::count(world().fliers.flyItems(), FlyItem::FLY_DIAMOND, &FlyItem::type);
  };
  const std::pair<float, int> bursts[] = {{0, 0}, {999, 0}, {2000, 1}, {2999, 0}, {4000, 1}};
  for (const auto& [metres, diamonds] : bursts) EXPECT_EQ(diamondsAt(metres), diamonds) << metres;
}

TEST_F(WorldStepTest, SparklesAreReusedOnlyOnceTheyHaveLeftTheChunk) {
  start(CLASSIC);
  stage().effects.addSparkleEffect({});
  stage().effects.addSparkleEffect({});
  const engine::Node* first = stage().course.curMap().getChildByName("effect_09");
  EXPECT_EQ(countOnChunk("effect_09"), 2);
  stepUntil([&] { return countOnChunk("effect_09") == 0; }, 3);
  stage().effects.addSparkleEffect({});
  // The same node has to come back, which comparing the addresses shows.
  EXPECT_EQ(stage().course.curMap().getChildByName("effect_09"), first);
}

TEST_F(WorldStepTest, TheRecordFlagMeetsTheHeroAtTheRecord) {
  constexpr int PANEL = 14818, METRES_LEFT = 14822, FLAG = 14859, UNBROKEN = 14863;
  SaveData::setFarthest(50);
  start(CLASSIC);
  stepUntil([&] { return tally().distance > 10.5f; });
  // 50 - 10.5 leaves 39.5, shown as whole metres.
  EXPECT_EQ(textOf(METRES_LEFT), "39");
  stepUntil([&] { return !isShown(PANEL); });
  stepUntil([&] { return !isShown(UNBROKEN); });
  // The flag has come to the hero's own place on the screen when the record falls.
  EXPECT_NEAR(stage().hud[FLAG].getPositionX(), 400, 10);
  stepUntil([&] { return !isShown(FLAG); }, 1.2f);
}

}  // namespace
