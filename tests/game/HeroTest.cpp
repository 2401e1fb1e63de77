/*
 * Checks the hero's movement, hits and companions by running a fixed number of frames and
 * comparing the outcome with numbers worked out by hand. The world scrolls past the hero at 600 a
 * second, 10 a frame, so runFrames() itself moves a rope's anchor to the left before it runs the
 * hero. Tests start on the ground at (400, 200) with 3 lives and set further state directly on the
 * hero's fields.
 */
#include "data/DataCompute.h"
#include "game/world/MyDragon.h"
#include "game/world/MyHero.h"
#include "game/world/Rope.h"
#include "tests/game/WorldFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct HeroTest : WorldTest {
  static constexpr float GROUND = 200;

  HeroTest() {
    hero->setPosition(400, GROUND);
    hero->onGround = true;
    hero->scrollSpeed = 600;
    hero->hp = hero->maxHp = 3;
    runFrames(1);
  }

  void runFrames(int count) {
    while (count-- > 0) {
      // Asked anew in each frame, since the hero may let go during run().
      if (hero->ropeAnchor) {
        hero->ropeAnchor->setPositionX(hero->ropeAnchor->getPositionX() - 600 * FRAME);
      }
      hero->run(FRAME);
      stepFrames(1);
    }
  }

  void jump() {
    hero->jumpRequest = true;
    runFrames(1);
  }

  void hangFrom(Vec2 anchor) {
    Rope* hook = Rope::createWithHero(hero);
    hook->setPosition(anchor);
    scene->addChild(hook, 0, Rope::NAME);
    hero->onGround = false;
    // One jump is already spent, so a release that gives it back shows as 0.
    hero->jumpCount = 1;
    hero->sendRope(true);
    hero->setRopeing(hook);
  }

  float y() const { return hero->getPositionY(); }

  MyHero* hero = add(MyHero::create(0, 0));
};

TEST_F(HeroTest, TheLastTwoHeroesRunAsTheFirst) {
  const int runners[] = {0, 1, 2, 0, 0};
  for (int i = 0; i < HERO_COUNT; ++i) {
    MyHero* runner = MyHero::create(i, 0);
    EXPECT_EQ(runner->type, runners[i]);
    runner->run(FRAME);
    for (int name = MyHero::ANI_RUN; name <= MyHero::ANI_JUMP_ERDUAN; ++name) {
      runner->playAnimation(static_cast<MyHero::AnimationName>(name));
    }
  }
  SaveData::setSelectHero(4);
  DataCompute::setHeroLv(0, HERO_LIFE_LEVEL[0]);
  EXPECT_EQ(MyHero::create(MyHero::SELECTED, 0)->hp, MyHero::create(0, 0)->hp + 1);
}

TEST_F(HeroTest, SlidesToItsPlaceWithoutOvershooting) {
  hero->setPositionX(-80);
  // 60 frames cover 200, so the remaining 280 take 84 more. The 240 frames below would carry the
  // hero far past 400 if it did not stop there.
  runFrames(60);
  EXPECT_NEAR(hero->getPositionX(), 120, 0.1);
  runFrames(240);
  EXPECT_EQ(hero->getPositionX(), 400);
}

TEST_F(HeroTest, JumpsOnceFromTheGroundAndAsOftenAsAllowedInTheAir) {
  std::vector<int> jumps;
  hero->onJump = [&](int ordinal) { jumps.push_back(ordinal); };
  jump();
  runFrames(17);
  EXPECT_NEAR(y() - GROUND, 157.6, 0.1);
  jump();
  runFrames(15);
  EXPECT_NEAR(y() - GROUND, 157.6 + 115, 0.2);
  EXPECT_EQ(hero->armature->currentMovement(), "jump_erduan") << "the apex does not cut it short";
  // A third request in the same flight is ignored: onJump reports no new ordinal and the hero goes
  // on falling.
  jump();
  EXPECT_THAT(jumps, ElementsAre(0, 1));
  EXPECT_LT(hero->vy, 0);
}

TEST_F(HeroTest, ASpringboardLiftsThenGlidesThenLetsFall) {
  hero->onGround = false;
  hero->springStart = {-240, GROUND};
  hero->springPoint = {-240, 150};
  runFrames(18);
  EXPECT_NEAR(y(), GROUND + 1.25 * (150 + 480 - GROUND - 200.0 / 3), 0.1);
  // The rise ends after 18 + 6 = 24 frames. The next 98 move the world by 980 of the 990 that the
  // glide lasts; three more make 1010, which is past its end.
  runFrames(6 + 98);
  EXPECT_NEAR(y(), 150 + 480 - 250 * 980.0 / 990 - 50, 0.1);
  runFrames(3);
  EXPECT_FALSE(hero->isOnSpringboardArc());
  EXPECT_LT(hero->vy, 0);
}

TEST_F(HeroTest, SwingsOnACircleAndLetsGoBeyond45Degrees) {
  hangFrom({700, 600});
  // Hero and anchor are 300 across and 400 up apart, so the rope is 500 long. After 30 frames the
  // anchor is straight above at 400, and y is 600 - 500 = 100.
  runFrames(30);
  EXPECT_NEAR(y(), 100, 0.01);
  // The anchor is now 350 behind, and 350 / 500 is the sine of 44.4 degrees. One frame more makes
  // 360, or 46 degrees, and the hero lets go.
  runFrames(35);
  EXPECT_TRUE(hero->ropeAnchor);
  runFrames(1);
  EXPECT_FALSE(hero->ropeAnchor);
  EXPECT_EQ(scene->getChildByName(Rope::NAME), nullptr);
  EXPECT_EQ(hero->vy, 1000);
  EXPECT_EQ(hero->jumpCount, 0);
}

TEST_F(HeroTest, LettingGoThrowsOnlyOnceTheAnchorIsBehind) {
  // An anchor at 500 is ahead of the hero at 400, so there is no throw and the jump stays spent.
  // At 390 it is behind.
  for (const auto& [anchorX, vy, jumpCount] : {std::array{500, 0, 1}, {390, 1000, 0}}) {
    hangFrom({static_cast<float>(anchorX), 600});
    hero->endRopeing();
    EXPECT_EQ(hero->vy, vy);
    EXPECT_EQ(hero->jumpCount, jumpCount);
  }
}

TEST_F(HeroTest, KeepsAHeightWhenPushedOutOfTheRopesReach) {
  hangFrom({700, 600});
  // The anchor is now nearly 600 away across, more than the rope's 500, so no point of the circle
  // lies above the hero. It must get the anchor's height, not the root of a negative number.
  hero->setPositionX(100);
  runFrames(1);
  EXPECT_EQ(y(), 600);
}

TEST_F(HeroTest, AHitIsTakenByTheShieldOrCostsALifeAndThenGivesImmunity) {
  hero->setShield(true);
  hero->setHPOffset(-1);
  EXPECT_FALSE(hero->shield);
  EXPECT_EQ(hero->getChildByName("unmatched"), nullptr);
  // A hit on the shield starts the immunity too: it still holds after 185 frames and is over after
  // 191.
  runFrames(185);
  hero->setHPOffset(-1);
  EXPECT_EQ(hero->hp, 3);
  EXPECT_NE(hero->armature->getColor(), WHITE);

  runFrames(6);
  EXPECT_EQ(hero->armature->getColor(), WHITE);
  hero->setHPOffset(-1);
  EXPECT_EQ(hero->hp, 2);
  // Healing works during the immunity that the last hit began, and stops at maxHp.
  hero->setHPOffset(99);
  EXPECT_EQ(hero->hp, 3);
}

TEST_F(HeroTest, ASprintSuspendsHitsAndGravityAndLeavesNothingBehind) {
  SaveData::setIsHighQuality(true);
  const size_t parts = hero->getChildren().size();
  hero->setAccelerated(true, MyHero::LOOK_HASTE);
  hero->setAccelerated(true, MyHero::LOOK_FAST);
  EXPECT_EQ(hero->getChildren().size(), parts + 2);
  runFrames(200);
  const int nodes = Node::liveCount();
  runFrames(100);
  EXPECT_EQ(Node::liveCount(), nodes) << "the trail has a steady length";
  hero->setHPOffset(-1);
  EXPECT_EQ(y(), GROUND);

  hero->setAccelerated(false);
  // The protection outlasts the sprint: this hit comes right after its end and costs nothing.
  hero->setHPOffset(-1);
  runFrames(60);
  EXPECT_EQ(hero->hp, 3);
  EXPECT_EQ(hero->getChildren().size(), parts);
  EXPECT_EQ(scene->getChildByName("afterImage"), nullptr);
}

TEST_F(HeroTest, KeepsItsFeetInPlaceWhenItChangesSize) {
  for (const auto& [giant, small] : {std::array{true, false}, {true, true}, {false, true}}) {
    hero->giant = giant;
    hero->small = small;
    hero->resize();
    // The feet are half the content height below y and stay at 150 whatever the size.
    EXPECT_FLOAT_EQ(y() - hero->getContentSize().height / 2, GROUND - 50);
  }
  EXPECT_FLOAT_EQ(hero->getScale(), 0.7f);
}

TEST_F(HeroTest, TheDragonHoversAtTheTopWhileHeldAndAtTheBottomOtherwise) {
  hero->setBonusTime(true);
  for (const auto& [isHeld, centre] : {std::pair{true, 620}, {false, 100}}) {
    hero->dragonUp = isHeld;
    // Gives the dragon time to reach its height; the next 240 frames record the lowest and highest
    // point of its bobbing.
    runFrames(240);
    float low = y(), high = y();
    for (int frame = 0; frame < 240; ++frame) {
      runFrames(1);
      low = std::min(low, y());
      high = std::max(high, y());
    }
    EXPECT_NEAR(low, centre - 50, 7);
    EXPECT_NEAR(high, centre + 50, 7);
  }
  // Some 960 frames have run, so old points of the path must have been dropped.
  EXPECT_LT(hero->dragon->path.size(), 70u);
}

TEST_F(HeroTest, TheDragonsBodyFollowsThePathOfItsHead) {
  // 1000 straight ahead is more than the body's 11 * 54 = 594. The 11 steps of length 10 then
  // climb far enough for the first two segments to be on the slope.
  for (int i = 0; i < 100; ++i) hero->dragon->run({10, 0});
  for (int i = 0; i < 11; ++i) hero->dragon->run({6, 8});

  std::vector<Node*> segments{hero->dragon->getChildByName("body")};
  while (Node* next = segments.back()->getChildByName("body")) segments.push_back(next);
  ASSERT_EQ(segments.size(), 11u);
  // Each segment is a child of the one before, so this is the step between them: 54 * 0.6 = 32.4
  // and 54 * 0.8 = 43.2 back down the slope. The last segment is still on the level part.
  EXPECT_THAT(segments[1], IsAt(-32.4, -43.2));
  // Rotation counts clockwise, so a climb of 53.13 degrees reads 360 - 53.13 = 306.87.
  EXPECT_NEAR(segments[0]->getChildByName("dragon_body")->getRotation(), 306.87, 0.01);
  EXPECT_THAT(segments[10], IsAt(-54, 0));
}

TEST_F(HeroTest, TheHookFliesFromWhereItIsPutAndItsChainReachesTheHand) {
  Rope* hook = add(Rope::createWithHero(hero));
  hook->setPosition(hero->getPosition() + MyHero::HAND_OEFFSET);
  hook->run(0.1f);
  stepFrames(1);
  // The hook went 250 along each axis in 0.1 s from (459, 228), the start that last still holds.
  EXPECT_THAT(hook, IsAt(709, 478));
  EXPECT_EQ(hook->last, (Vec2{459, 228}));

  const Node* link = hook->getChildren().front();
  while (!link->getChildren().empty()) link = link->getChildren().front();
  EXPECT_LT(link->convertToWorldSpace(link->getContentSize().centre()).distanceTo(hook->last), 20);

  hook->run(1);
  EXPECT_TRUE(hook->done);
  // At that speed a whole second would add 2500, but the flight ends 1000 from the start on each
  // axis.
  EXPECT_THAT(hook, IsAt(1459, 1228));
}

}  // namespace
