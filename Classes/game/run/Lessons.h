#pragma once

#include "game/run/InputQueue.h"
#include "game/run/World.h"

namespace run {

// The tutorial's lessons. Each stops the world at a marked point of the chunk and waits for its one
// button; outside them the buttons do nothing.
class Lessons {
 public:
  // The values of an event point's "eventtype".
  enum Lesson {
    LESSON_JUMP,
    LESSON_DOUBLE_JUMP,
    LESSON_ROPE,
    LESSON_HOLD_ROPE,  // when the player lets go; as an event point, it marks the end of a swing
    LESSON_ROPE_AGAIN,
    LESSON_SPRINGBOARD,
    LESSON_END
  };

  Lessons(World& world, InputQueue& input);

  bool isTeaching() const { return _teaching; }
  Lesson lesson() const { return _lesson; }

  // Puts a bobbing marker over each point at which a lesson will come.
  void markLessonPoints();

  void passLessonPoints();

  // Pauses what lies under the lesson, again after a pause panel has resumed the whole run.
  void standStill();

  void onJumpPressed();
  void onRopePressed();
  void onRopeReleased();

 private:
  struct Control {
    int button;
    int idleImage;
    engine::Node* ring;
  };

  Control addControl(int button, int idleImage, engine::Vec2 position, std::string_view name);
  void setLive(const Control& control, bool live);
  void teach(Lesson lesson);
  void teachEnd();
  void endTutorial();
  bool isThrowLesson() const { return _lesson == LESSON_ROPE || _lesson == LESSON_ROPE_AGAIN; }

  World& _world;
  Stage& _stage;
  Control _jump;
  Control _rope;
  Lesson _lesson = LESSON_JUMP;  // the one shown last
  bool _teaching = false;
};

}  // namespace run
