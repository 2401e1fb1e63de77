/*
 * Checks the things met during a run one by one: coins and pieces, flying items, obstacles,
 * floating numbers, the pet and the shadow. Most are created directly and moved by calling run()
 * with chosen times, while floating numbers live on the stage and age with its clock. Chances are
 * tested by counting many draws against a tolerance. Coins and numbers are reused, so several
 * tests compare pointers to tell a recycled object from a new one.
 */
#include <map>

#include "data/DataCompute.h"
#include "engine/ui/Layout.h"
#include "game/world/FlyItem.h"
#include "game/world/MyBlock.h"
#include "game/world/MyDart.h"
#include "game/world/MyPet.h"
#include "game/world/MyShadow.h"
#include "game/world/ShowNumber.h"
#include "game/world/Trap.h"
#include "tests/game/WorldFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using CoinTest = WorldTest;
using FlierTest = WorldTest;
using ObstacleTest = WorldTest;
using FloatingNumberTest = WorldTest;
using CompanionTest = WorldTest;

// How often each piece comes up in many runs, each of which passes many piece objects.
std::map<int, int> piecesFound(MyCoin::Kind kind) {
  std::map<int, int> found;
  for (int run = 0; run < 200; ++run) {
    // Starts a new run, with the count of pieces and the chance back at their beginning.
    MyCoin::initCoins();
    int inThisRun = 0;
    for (int i = 0; i < 200; ++i) {
      const MyCoin* coin = MyCoin::create(kind, Vec2{});
      // A draw that grants nothing gives null.
      if (!coin) continue;
      ++found[coin->pieceId];
      EXPECT_LE(++inThisRun, 5);
    }
    drainPool();
  }
  return found;
}

TEST_F(CoinTest, AFreeCoinIsReusedWithNothingLeftOfItsPast) {
  SaveData::setIsHighQuality(true);
  MyCoin* coin = add(MyCoin::create(MyCoin::COIN_SILVER, Vec2{}));
  coin->attracted = true;
  coin->setType(MyCoin::COIN_GOLD, true);
  EXPECT_NE(coin->getChildByName("change"), nullptr);
  // The first coin is still in the scene and so must not be handed out again. Only after its
  // removal does create() return it.
  EXPECT_NE(add(MyCoin::create(MyCoin::COIN_GOLD, Vec2{})), coin);

  coin->removeFromParent();
  ASSERT_EQ(MyCoin::create(MyCoin::COIN_DIAMOND, MapObject{100, 200}), coin);
  // A map object gives the lower left corner, and the coin is placed by its centre: 100 + 62 / 2
  // and 200 + 48 / 2. The picture named "change" is gone, which leaves one child.
  EXPECT_THAT(coin, IsAt(131, 224));
  EXPECT_EQ(coin->getContentSize(), (Size{62, 48}));
  EXPECT_FALSE(coin->attracted);
  EXPECT_EQ(coin->getChildren().size(), 1u);
}

TEST_F(CoinTest, PiecesGoByGradeToThoseWhoStillNeedThem) {
  const std::map<int, int> heroes = piecesFound(MyCoin::COIN_CHARACTER);
  ASSERT_THAT(heroes, ElementsAre(testing::Key(1), testing::Key(2)));
  // 200 runs with 5 hits each make 1000 hits, of which hero 1 gets 10 of 17 and hero 2 gets 3 of
  // 17, so about 588 and 176. The other 4 of 17 grant no piece but still use up the run's limit.
  EXPECT_NEAR(heroes.at(1), 1000 * 10 / 17, 60);
  EXPECT_NEAR(heroes.at(2), 1000 * 3 / 17, 50);

  // Pet 1 is already owned and pet 2 has its pieces together, so neither may come up again.
  DataCompute::setPetLv(1, 1);
  DataCompute::setPetPiece(2, 10);
  EXPECT_THAT(piecesFound(MyCoin::COIN_PET), ElementsAre(testing::Key(3)));
}

TEST_F(CoinTest, TheChanceOfAPieceGrowsWithMissesAndMoreSlowlyAfterEachHit) {
  // Answers how many of 2000 draws grant hero 1 or 2, which 13 of 17 hits do.
  const auto granted = [](int hits, int misses) {
    int count = 0;
    for (int i = 0; i < 2000; ++i) {
      MyCoin::initCoins();
      // The hits are reported first and the misses after them, so the misses grow the chance at
      // the rate that the hits have left.
      for (int n = 0; n < hits + misses; ++n) MyCoin::resetprobability(n < hits);
      count += MyCoin::create(MyCoin::COIN_CHARACTER, Vec2{}) != nullptr;
    }
    return count;
  };
  // Twenty misses add 60 points to the first 5 percent without a hit, 40 after one hit and 20
  // after four, so a miss is worth 3, 2 or 1 points.
  for (const auto& [hits, misses, percent] :
       {std::array{0, 0, 5}, {0, 20, 65}, {1, 20, 45}, {4, 20, 25}}) {
    // 2000 draws at p percent make 20 * p hits. For 65 percent that is 1300, of which 13 of 17
    // grant a piece, about 994.
    EXPECT_NEAR(granted(hits, misses), 20 * percent * 13 / 17, 60) << hits << " " << misses;
  }
}

TEST_F(CoinTest, TicketsGetRarerWithEachOneFoundToday) {
  for (const auto& [found, percent] : {std::array{0, 5}, {1, 3}, {2, 1}, {3, 0}}) {
    SaveData::setTicketGetCount(found);
    int count = 0;
    for (int i = 0; i < 10000; ++i) count += MyCoin::create(MyCoin::COIN_TICKET, Vec2{}) != nullptr;
    // The tolerance is a quarter of the expected count, so with three tickets found it is zero and
    // not a single one may come.
    EXPECT_NEAR(count, percent * 100, percent * 25) << found;
  }
}

TEST_F(FlierTest, ReachesAnyTargetWithoutLeavingTheWayThere) {
  const Vec2 start{400, 300};
  // The targets lie ahead, behind, straight above and at the start itself. For the last two the
  // allowed rectangle has no width, so any sideways step would fail.
  for (const Vec2 target : {Vec2{1200, 500}, {250, 400}, {400, 500}, start}) {
    FlyItem* flier = FlyItem::create(FlyItem::FLY_UNMATCHED, start, target);
    for (int frame = 0; frame < 70 && !flier->arrived; ++frame) {
      // The first step takes no time, which must neither move the flier off its way nor spoil its
      // position.
      flier->run(frame == 0 ? 0 : FRAME);
      ASSERT_TRUE((Rect{start, {}}.including(target).contains(flier->getPosition())));
    }
    EXPECT_THAT(flier, IsAt(target.x, target.y));
  }
}

TEST_F(FlierTest, BobsAndDriftsAfterItsFlightUntilItIsAttracted) {
  for (int kind = FlyItem::FLY_GOLD; kind <= FlyItem::FLY_BIG; ++kind) {
    FlyItem* flier = FlyItem::create(kind, {400, 300});
    const Vec2 target = flier->target;
    EXPECT_TRUE(Rect::between({1180, 200}, {1380, 520}).contains(target));
    flier->run(1);
    flier->run(0.25f);
    flier->attracted = true;
    flier->run(0.25f);
    // The first second brings it to its target. The next quarter moves it 125 to the left and 50
    // up, and the quarter after the attraction adds nothing; had it drifted on, it would be 250 to
    // the left.
    EXPECT_THAT(flier, IsAt(target.x - 125, target.y + 50));
  }
}

TEST_F(ObstacleTest, BlocksAndSpikesGetOnePictureWhenAsked) {
  const auto check = [](auto* obstacle) {
    EXPECT_TRUE(obstacle->getChildren().empty());
    obstacle->startArmature();
    // The second call must find the picture already there and not add another.
    obstacle->startArmature();
    EXPECT_EQ(obstacle->getChildren().size(), 1u);
  };
  check(MyBlock::create(MyBlock::BLOCK_PLAIN, {}));
  check(MyBlock::create(MyBlock::BLOCK_SPECIAL, {}));
  check(Trap::create(Trap::TRAP_SPIKE, {}));
}

TEST_F(ObstacleTest, ADartWarnsThenEntersByWhatTheWarningOvershot) {
  MyDart* dart = MyDart::create(MyDart::DART_PLAIN, {5000, 200});
  dart->initDart(400, 1000, 100);
  dart->run(0.2f);
  EXPECT_THAT(dart, IsAt(640, 227));
  dart->run(0.1f);
  EXPECT_THAT(dart, IsAt(1260, 227));
  dart->run(0.1f);
  // 100 px in 0.1 s is the speed of 1000 given to initDart(). The step before had already moved
  // the dart for the part of its time that was left after the warning.
  EXPECT_THAT(dart, IsAt(1160, 227));
}

TEST_F(FloatingNumberTest, SpellsOutAnyMultiplier) {
  // A multiplier of 1 or below shows nothing. The part after the point keeps its leading zero in
  // 1.05, gets a zero for a whole number and stops at four digits, and 2.9999998 must carry over
  // into 3.0.
  const std::pair<float, std::string> cases[] = {
      {-1, ""},           {1, ""},           {2, "2.0"},
      {1.5f, "1.5"},      {1.05f, "1.05"},   {20.2f, "20.2"},
      {24.3f, "24.3"},    {1.125f, "1.125"}, {2.9999998f, "3.0"},
      {4.f / 3, "1.3333"}};
  for (const auto& [multiplier, expected] : cases) {
    const ui::Layout label(add(ShowNumber::create(ShowNumber::SHOW_SCORE, 20, multiplier)));
    EXPECT_EQ(label.isVisible(8) ? label.getText(6) + "." + label.getText(8) : "", expected);
    stepSeconds(1);  // so that the next case reuses it
  }
}

TEST_F(FloatingNumberTest, FadesAndIsReusedOnlyForTheSamePicture) {
  ShowNumber* label = add(ShowNumber::create(ShowNumber::SHOW_HERO_PIECE, 1));
  stepSeconds(0.8f);
  EXPECT_THAT(label, IsAt(40, 40));
  EXPECT_NEAR(label->getChildByName("node")->getOpacity(), 85, 1);
  stepSeconds(0.1f);
  EXPECT_EQ(label->getParent(), nullptr);

  // A free label may serve only for the same kind and the same number, since its picture depends
  // on both.
  EXPECT_NE(ShowNumber::create(ShowNumber::SHOW_HERO_PIECE, 2), label);
  for (auto kind : {ShowNumber::SHOW_NUMBER, ShowNumber::SHOW_ICON, ShowNumber::SHOW_PET_PIECE,
                    ShowNumber::SHOW_TICKET}) {
    EXPECT_NE(ShowNumber::create(kind, 1), label);
  }
  ASSERT_EQ(add(ShowNumber::create(ShowNumber::SHOW_HERO_PIECE, 1)), label);
  stepSeconds(0.5f);
  // Full opacity and a parent after half a second show that both the fade and the age began anew.
  // With its old age of 0.9 s the label would already be gone.
  EXPECT_EQ(label->getChildByName("node")->getOpacity(), 255);
  EXPECT_NE(label->getParent(), nullptr);
}

TEST_F(CompanionTest, EveryPetCanRunAndNoOther) {
  for (int pet = -1; pet <= PET_COUNT; ++pet) {
    SaveData::setSelectPet(pet);
    EXPECT_EQ(MyPet::create() != nullptr, pet >= 0 && pet < PET_COUNT) << pet;
  }
  SaveData::setSelectPet(PET_CAT);
  MyPet* cat = MyPet::create();
  cat->run(0.9f);
  EXPECT_THAT(cat, IsAt(700, 500));
}

TEST_F(CompanionTest, TheShadowLiesOnTheHighestRoadUnderTheFeet) {
  Node* hero = Node::create();
  hero->setContentSize(HERO_SIZE);
  hero->setPosition(400, 499);
  MyShadow* shadow = MyShadow::createWitchNode(hero);
  const Node* sprite = shadow->getChildByTag(0);
  // The tops are 100, 200 and 620. The roof is above the hero's feet and so never carries the
  // shadow.
  const MapObject floor{0, 0, 2000, 100}, ledge{1300, 180, 200, 20}, roof{0, 600, 2000, 20};

  // At -1000 the ledge spans 300 to 500 on screen, under the hero at 400. At -1100 it ends at 400,
  // which is no longer enough, and the shadow falls to the floor.
  shadow->run({ledge, floor, roof}, -1000);
  EXPECT_THAT(sprite, IsAt(400, 200));
  EXPECT_FLOAT_EQ(sprite->getScale(), 0.5f);
  shadow->run({ledge, floor, roof}, -1100);
  EXPECT_THAT(sprite, IsAt(400, 100));
  shadow->run({roof}, 0);
  // With no road under the feet the shadow is put below the screen's lower edge.
  EXPECT_THAT(sprite, IsAt(400, -50));
}

}  // namespace
