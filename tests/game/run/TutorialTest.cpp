#include "data/SaveData.h"
#include "game/Playing_03.h"
#include "tests/game/run/RunTest.h"

namespace {

class TutorialTest : public RunTest {
 protected:
  static constexpr int PAUSE = 5, ROPE = 154, JUMP = 156, BACKDROP = 326, END_PANEL = 348;

  static Thing lessonAt(int x, std::string type) { return {"event1", x, GROUND, 40, 40, type}; }

  const run::Lessons& lessons() { return static_cast<Playing_03&>(*runScene).lessons(); }

  void awaitLesson() {
    stepUntil([&] { return lessons().isTeaching(); });
  }
};

TEST_F(TutorialTest, ALessonStopsTheWorldUntilItsOwnButtonIsPressed) {
  start(TUTORIAL, {FLOOR, lessonAt(1000, "0")});
  EXPECT_FALSE(isShown(PAUSE) || isShown(JUMP));
  awaitLesson();
  const float distance = tally().distance;
  input.keyDown("Z");
  stepSeconds(5);
  EXPECT_EQ(tally().distance, distance);
  EXPECT_TRUE(isShown(335) && !isShown(338) && !isShown(ROPE));

  press(JUMP);
  EXPECT_GT(hero().vy, 0);
  EXPECT_FALSE(isShown(BACKDROP) || isShown(JUMP));
}

TEST_F(TutorialTest, LettingGoOfTheRopeOnlyWaitsForItToBeHeldAgain) {
  start(TUTORIAL, {FLOOR,
                   lessonAt(1000, "0"),
                   lessonAt(1120, "2"),
                   {"rope", 1300, 600, 600, 30},
                   lessonAt(2400, "3")});
  awaitLesson();
  press(JUMP);
  awaitLesson();
  hold(ROPE);
  stepUntil([&] { return hero().ropeAnchor != nullptr; }, 1);
  letGo();
  stepSeconds(1);
  EXPECT_EQ(lessons().lesson(), run::Lessons::LESSON_HOLD_ROPE);
  hold(ROPE);
  EXPECT_TRUE(hero().ropeAnchor && !lessons().isTeaching());

  runTo(2450);
  letGo();
  stepFrames(2);
  EXPECT_FALSE(lessons().isTeaching());
}

TEST_F(TutorialTest, PointsWithoutAValidLessonAreIgnored) {
  start(TUTORIAL,
        {FLOOR, lessonAt(800, ""), lessonAt(900, "7"), lessonAt(1000, "-1"), lessonAt(1100, "x")});
  EXPECT_EQ(stage().course.curMap().getChildren().size(), 1u) << "the tile layer, and no marker";
  runTo(1200);
  EXPECT_FALSE(lessons().isTeaching());
}

TEST_F(TutorialTest, TheFirstEndIsSavedAtOnceAndAReplayEndsInAPanel) {
  start(TUTORIAL, {FLOOR, lessonAt(800, "6")});
  awaitLesson();
  EXPECT_TRUE(SaveData::_isTeaching && !SaveData::_isHelp_03);
  EXPECT_FALSE(isShown(END_PANEL));

  start(TUTORIAL, {FLOOR, lessonAt(800, "6")});
  awaitLesson();
  EXPECT_TRUE(isShown(END_PANEL) && isShown(PAUSE));
}

TEST_F(TutorialTest, ALongFrameDoesNotOvershootALesson) {
  start(TUTORIAL, {FLOOR, lessonAt(800, "0")});
  director.step(5);
  EXPECT_NEAR(400 - stage().course.mapX(), 825, 5);
  EXPECT_EQ(hero().getPositionY(), STANDING_Y);
}

}  // namespace
