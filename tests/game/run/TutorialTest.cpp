/*
 * Plays the tutorial scene, first on chunks with a few lesson points placed by hand, then from
 * start to end on its own teaching chunk. A lesson point halts the world until the button it
 * teaches is used, so the tests wait for a lesson, press or hold a widget, and look at what moves
 * again. The second fixture replaces the careful player with random key presses and uneven frame
 * times, and records the order in which lessons appear.
 */
#include <map>
#include <random>

#include "Screens.h"
#include "data/SaveData.h"
#include "game/Playing_03.h"
#include "tests/game/run/RunTest.h"

namespace {

class TutorialTest : public RunTest {
 protected:
  // These hide the PAUSE, ROPE and JUMP tags of RunTest, so press(JUMP) in this class goes to the
  // tutorial's own button.
  static constexpr int PAUSE = 5, ROPE = 154, JUMP = 156, BACKDROP = 326, END_PANEL = 348;

  // The lesson number travels as text in the event type of an "event1" object, which is why a test
  // can also write an invalid one.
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
  // Another key is held for five seconds, and the world must not move by a single pixel.
  input.keyDown("Z");
  stepSeconds(5);
  EXPECT_EQ(tally().distance, distance);
  EXPECT_TRUE(isShown(335) && !isShown(338) && !isShown(ROPE));

  press(JUMP);
  EXPECT_GT(hero().vy, 0);
  EXPECT_FALSE(isShown(BACKDROP) || isShown(JUMP));
}

// So that a picture of it can stand in for it, even after a pause panel has resumed the whole run.
TEST_F(TutorialTest, WhatLiesUnderALessonStandsStillAndItsButtonGoesOn) {
  constexpr int CONTINUE = 11421;
  // Makes this a replay. PAUSE is hidden in a first play, and the test has to press it.
  SaveData::setIsTeaching(true);
  start(TUTORIAL, {FLOOR, lessonAt(1000, "0")});
  awaitLesson();
  const auto standsStill = [&] {
    return hero().isPaused() && stage().course.curMap().isPaused() && isShown(JUMP) &&
           stage().hud[JUMP].isActive();
  };
  EXPECT_TRUE(standsStill());
  press(PAUSE);
  press(CONTINUE);
  stepSeconds(2.5f);
  EXPECT_EQ(runScene->getChildByName("pause"), nullptr);
  EXPECT_TRUE(standsStill());

  press(JUMP);
  EXPECT_FALSE(hero().isPaused() || stage().course.curMap().isPaused());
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
  // Letting go brings up the wait for the rope, and a whole second later it is still the current
  // lesson.
  EXPECT_EQ(lessons().lesson(), run::Lessons::LESSON_HOLD_ROPE);
  hold(ROPE);
  EXPECT_TRUE(hero().ropeAnchor && !lessons().isTeaching());

  // The point at 2400 is passed with the button still held, and letting go after it must not start
  // a lesson.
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
  gamemenu::setFactories(gameFactories());  // the first end opens a help page
  start(TUTORIAL, {FLOOR, lessonAt(800, "6")});
  awaitLesson();
  EXPECT_TRUE(SaveData::_isTeaching && !SaveData::_isHelp_03);
  EXPECT_FALSE(isShown(END_PANEL));

  // The save is kept from the first pass, and that makes this one a replay, with a panel at its
  // end and PAUSE on show.
  start(TUTORIAL, {FLOOR, lessonAt(800, "6")});
  awaitLesson();
  EXPECT_TRUE(isShown(END_PANEL) && isShown(PAUSE));
}

TEST_F(TutorialTest, ALongFrameDoesNotOvershootALesson) {
  start(TUTORIAL, {FLOOR, lessonAt(800, "0")});
  // One single frame of five seconds. The hero's x in the chunk is 400 - mapX, and it must stop
  // just past the point at 800, still on the floor.
  director.step(5);
  EXPECT_NEAR(400 - stage().course.mapX(), 825, 5);
  EXPECT_EQ(hero().getPositionY(), STANDING_Y);
}

// --- The teaching chunk, which has no death to start it anew and no pause to leave it by ---

class TeachingChunkTest : public TutorialTest {
 protected:
  // Plays to the last lesson. Every frame, the player acts and `frameTime` says how long it takes.
  void playThrough(const std::function<void()>& player, const std::function<float()>& frameTime) {
    resetSave();
    SaveData::setIsHelp_03(false);
    runScene = Playing_03::create();
    show(runScene);
    taught.clear();
    for (int frames = 0; lessons().lesson() != run::Lessons::LESSON_END; ++frames) {
      ASSERT_LT(frames, 100'000) << "stuck in lesson " << lessons().lesson();
      player();
      const bool wasTeaching = lessons().isTeaching();
      const auto before = lessons().lesson();
      director.step(frameTime());
      ASSERT_GT(hero().getPositionY(), ROOF) << "falls at " << -stage().course.mapX();
      // A lesson counts as new when teaching has just begun, or when one lesson gave way to
      // another within a single step.
      const bool isNew = lessons().isTeaching() && (!wasTeaching || lessons().lesson() != before);
      // The wait for the rope is left out, since it depends on how often the player lets go. What
      // remains is the same for every player.
      if (isNew && lessons().lesson() != run::Lessons::LESSON_HOLD_ROPE) {
        taught += std::to_string(lessons().lesson());
      }
    }
    EXPECT_EQ(taught, "0010202456");
    EXPECT_TRUE(hero().onGround);
    input.cancelAll();
  }

  void toggle(const std::string& key) {
    // Stores the opposite state and answers the old one. A key not seen before starts as up, so
    // its first toggle presses it.
    const bool wasDown = std::exchange(isDown[key], !isDown[key]);
    wasDown ? input.keyUp(key) : input.keyDown(key);
  }

  static constexpr int ROOF = 180;
  std::string taught;
  std::map<std::string, bool> isDown;
};

TEST_F(TeachingChunkTest, EndsWhateverIsPressedHoweverLateAndAtAnyFrameRate) {
  constexpr std::array PRESSES_A_FRAME{0.9, 0.3, 0.05, 0.01};  // from frantic to lazy
  constexpr std::array<std::pair<float, float>, 5> FRAME_TIMES{
      {{FRAME, FRAME}, {1 / 144.f, 1 / 144.f}, {0.02f, 0.02f}, {0.05f, 0.05f}, {0.001f, 0.25f}}};
  // The failed ASSERT in playThrough() only returns from that helper, so the loop itself has to
  // look for failures. Four press rates and five frame times make 20 pairs, each played by three
  // seeds. Seed 7, for example, takes 0.01 and 0.02 s.
  for (unsigned seed = 0; seed < 60 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    std::bernoulli_distribution acts(PRESSES_A_FRAME[seed % PRESSES_A_FRAME.size()]);
    const auto [shortest, longest] = FRAME_TIMES[seed % FRAME_TIMES.size()];
    std::uniform_real_distribution<float> frameTime(shortest, longest);
    const auto player = [&] {
      for (const char* key : {"Space", "Up", "Shift", "Z"}) {
        if (acts(random)) toggle(key);
      }
    };
    playThrough(player, [&] { return frameTime(random); });
  }
}

}  // namespace
