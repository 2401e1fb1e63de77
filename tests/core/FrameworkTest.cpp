/*
 * Drives counters, text cutting, node actions, effects, fireworks and the daily reset through
 * simulated time, and checks the state that remains. SaveTest lends the scene, the clock and the
 * save. Steps of frames move what hangs in the scene, while pass moves the clock that the day
 * depends on.
 */
#include "core/ButtonStar.h"
#include "core/DayRollover.h"
#include "core/Fireworks.h"
#include "core/MyKTPlay.h"
#include "core/eff.h"
#include "core/vq.h"
#include "data/DataCompute.h"
#include "data/task.h"
#include "tests/support/Save.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using FrameworkTest = SaveTest;

TEST_F(FrameworkTest, CounterKeepsItsSpeedPastAThreshold) {
  struct Case {
    float from, to, threshold, afterOneSecond;
  };
  // The duration of 2 seconds applies to the smaller of distance and threshold. From 0 to 100 with
  // threshold 50 the speed is 50 / 2, so one second gives 25. With threshold 150 the distance
  // decides and gives 50.
  for (const Case& c : {Case{0, 100, 50, 25}, Case{100, 0, 50, 75}, Case{0, 100, 100, 50},
                        Case{0, 100, 150, 50}, Case{7, 7, 0, 7}}) {
    auto counter = vq::VqCounter::create(c.from, c.to, 2, c.threshold);
    EXPECT_EQ(counter.isComplete(), c.from == c.to);
    counter.run(1);
    EXPECT_EQ(counter.getNumber(), c.afterOneSecond);
    // Six seconds in all are more than the slowest case needs, 100 at 25 a second, so the counter
    // must stop exactly at its goal.
    counter.run(5);
    EXPECT_EQ(counter.getNumber(), c.to);
  }
}

TEST_F(FrameworkTest, TextIsCutAndMeasuredByCharacters) {
  const auto split = [](std::string_view text, int mostPieces) {
    std::vector<std::string> pieces(mostPieces);
    // splitStr answers how many pieces it filled, and the rest of the slots are dropped before
    // comparing.
    pieces.resize(vq::splitStr(text, 2, pieces.data(), mostPieces));
    return pieces;
  };
  using testing::ElementsAre;
  EXPECT_THAT(split("一2三四五", 5), ElementsAre("一2", "三四", "五"));
  EXPECT_THAT(split("一2三四五", 4), ElementsAre("一2", "三四", "五", ""));
  // The last slot takes all that is left, even if that is longer than a piece.
  EXPECT_THAT(split("一2三四五", 2), ElementsAre("一2", "三四五"));
  // The byte e4 opens a character of three bytes, but the text ends there. It has to count as one
  // character and come back unchanged, without a read past the end.
  EXPECT_THAT(split("a\xe4", 2), ElementsAre("a\xe4", ""));
  // Four characters measure 3, so this is neither a count of characters nor of bytes.
  EXPECT_EQ(vq::getStrLength("ab一二"), 3);
}

// Two actions move the node and one resizes it, all at the same time. Each must add its own share
// to the current value, since setting an absolute one would wipe out what the others did.
TEST_F(FrameworkTest, ActionsKeepOtherChangesOfTheirNode) {
  auto* node = create<vq::VqNode>(1, Vec2{0, 100}, Size{10, 10});
  scene->addChild(node);
  node->runAction(vq::FloatAction::create(1, 20));
  node->runAction(act::moveBy(1, {60, 0}));
  // The reverse of shrinking by 40 grows the width from 10 to 50.
  node->runAction(vq::ResizeBy::create(1, {-40, 0})->reverse());
  stepSeconds(0.25f);
  EXPECT_NEAR(node->getPositionY(), 120, 0.5f);
  // A change from outside while the resize is still running. The height must end at 10 + 5.
  node->setContentSize(node->getContentSize() + Size{0, 5});
  // After 1.25 seconds the actions of one second are over: the move has added 60, and the floating
  // is back at its starting height.
  stepSeconds(1);
  EXPECT_LT(node->getPosition().distanceTo({60, 100}), 0.01f);
  EXPECT_NEAR(node->getContentSize().width, 50, 0.01f);
  EXPECT_EQ(node->getContentSize().height, 15);

  node->reinit(1, {}, {1, 1});
  EXPECT_EQ(node->getContentSize().height, 15) << "the size changes only with the kind";
}

TEST_F(FrameworkTest, EveryEffectPlaysAndTheFlashesEnd) {
  EXPECT_FALSE(eff::getEffect(eff::EFF_NONE));
  for (int effect = 0; effect < eff::EFF_EFFECT_13; ++effect) {
    // The tag carries the effect's number to the loop at the end, which has just the nodes to go
    // by.
    scene->addChild(eff::getEffect(eff::list{effect}), 0, effect);
  }
  for (const char* movement : {"boom", "run/down", "jump", "jumpjump"}) {
    // This effect does not start by itself. It has several movements and waits to be told which
    // one to play.
    Armature* dust = eff::getEffect(eff::EFF_EFFECT_13);
    EXPECT_FALSE(dust->isPlaying());
    dust->play(movement);
    scene->addChild(dust, 0, eff::EFF_EFFECT_13);
  }
  stepSeconds(5);
  for (Node* child : scene->getChildren()) {
    const int effect = child->getTag();
    const bool isFlash =
        effect == eff::EFF_CHANGE || effect == eff::EFF_FEVERTIME || effect == eff::EFF_EFFECT_13;
    // Two booleans that differ: after five seconds a node either still plays or is a flash, not
    // both and not neither.
    EXPECT_NE(static_cast<Armature*>(child)->isPlaying(), isFlash) << effect;
  }
}

TEST_F(FrameworkTest, SparklesCircleTheirButton) {
  const auto boundsOfLaps = [this](auto addSparkle) {
    scene->setContentSize({100, 40});
    addSparkle(scene);
    // Adding the sparkle again must not stack a second one.
    addSparkle(scene);
    EXPECT_EQ(scene->getChildren().size(), 1u);
    Node* leader = scene->getChildByName("buttonEffect")->getChildByTag(ButtonStar::LEADER_TAG);
    stepSeconds(2);
    // Starts as a single point, so the bounds hold nothing but places where the leader has been.
    Rect bounds{leader->getPosition(), {}};
    for (int frame = 0; frame < 240; ++frame) {
      stepFrames(1);
      bounds = bounds.including(leader->getPosition());
    }
    // Both calls use the same scene as their button, so the first effect has to go before the
    // second is measured.
    eff::removeReceiveButtonEffect(scene);
    return std::array{bounds.minX(), bounds.minY(), bounds.maxX(), bounds.maxY()};
  };
  const auto near = [](std::array<float, 4> edges) {
    return testing::Pointwise(testing::FloatNear(0.2f), edges);
  };
  EXPECT_THAT(boundsOfLaps(eff::setReceiveButtonEffectA), near({10, 8, 90, 40}));
  EXPECT_THAT(boundsOfLaps(eff::setReceiveButtonEffectB), near({0, 10, 100, 40}));
}

TEST_F(FrameworkTest, FireworksBurstOverTheMiddleOfTheScreenAtShortIntervals) {
  // Starts at the lowest corner allowed. A burst further left or down would pull the minimum below
  // 160, so the equalities below prove that there was none.
  Rect places{{160, 160}, {}};
  for (int burst = 0; burst < 200; ++burst) {
    const float delay = fireworks::letOff(*scene);
    EXPECT_GE(delay, 0.6f);
    EXPECT_LE(delay, 1.0f);
    places = places.including(scene->getChildren().back()->getPosition());
  }
  EXPECT_EQ(scene->getChildren().size(), 200u);
  EXPECT_EQ(scene->getChildren().back()->getName(), "effect");
  EXPECT_EQ(places.minX(), 160);
  EXPECT_EQ(places.minY(), 160);
  EXPECT_LE(places.maxX(), 1120);
  EXPECT_LE(places.maxY(), 560);
  // The bursts must also spread out, and 200 of them leave practically no chance of missing the
  // far edges.
  EXPECT_GT(places.maxX(), 1000);
  EXPECT_GT(places.maxY(), 500);
}

TEST_F(FrameworkTest, ANewDayResetsTheDailyStateOnce) {
  vq::init();
  rollOverDay();
  SaveData::setTaskProgress_05(TASK_CLAIMED);
  SaveData::setIsAwardsReceived(true);
  MyKTPlay::_instance->own.score = 5;
  // The clock of the fixture starts at 10:00 local time, so this is 23:00 of the same day, and the
  // hour that follows reaches midnight.
  pass(13h);
  rollOverDay();
  EXPECT_EQ(SaveData::_taskProgress_05, TASK_CLAIMED);
  EXPECT_EQ(SaveData::_loginDays, 1);

  pass(1h);
  rollOverDay();
  EXPECT_EQ(SaveData::_taskProgress_05, 0);
  EXPECT_FALSE(SaveData::_isAwardsReceived);
  // The saved part is set to cancel the time the program has run, so the sum starts from 0 at the
  // new day.
  EXPECT_EQ(SaveData::_playTime + vq::getRunTime(), 0);
  EXPECT_EQ(MyKTPlay::_instance->own.score, 0);
  EXPECT_EQ(SaveData::_loginDays, 2);

  // A skipped day breaks the streak, and so does a clock set back. Both still count as a new day,
  // which makes four login days in total below.
  for (const auto jump : {48h, -24h}) {
    pass(jump);
    rollOverDay();
    EXPECT_EQ(SaveData::_loginDays, 1);
  }
  EXPECT_EQ(DataCompute::getAchievementProgress(ACH_LOGIN_DAYS), 4);
}

}  // namespace
