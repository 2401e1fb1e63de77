#pragma once

#include <functional>
#include <string>

#include "game/RunScene.h"
#include "tools/drive/Driver.h"
#include "tools/drive/pilot/Plan.h"

namespace drive {

// Plays whichever run is on stage, with touches on the HUD alone. It plans some seconds ahead, and
// again when the plan runs short or the run departs from it. It closes help pages, but leaves a
// pause and the offers after a death to its caller.
class Autopilot {
 public:
  explicit Autopilot(Driver& driver) : _driver(driver) {}
  Autopilot(const Autopilot&) = delete;
  ~Autopilot();

  // Makes the touches for the coming frame, which the caller then steps.
  void touch();

  // Whether that frame is one in which a slightly mistimed press would have gone wrong.
  bool isCloseCall() const { return _step.isCloseCall; }

 private:
  // What a plan takes for granted.
  struct Premises {
    const MyMap* map = nullptr;
    float speed = 0;
    size_t clouds = 0;
    bool isGiant = false;
    bool isDragon = false;

    bool operator==(const Premises&) const = default;
  };

  bool closeHelpPage(engine::Node& scene);
  void followLesson(const run::Hud& hud);
  void steer(const run::World& world);
  bool needsPlan(const run::World& world) const;
  void makeMove(const run::World& world);
  void press(const std::string& finger, const engine::Node& button);
  void lift(const std::string& finger);

  static Premises premisesOf(const run::World& world);

  Driver& _driver;
  Plan _plan;
  PlanStep _step;  // the one taken last
  Premises _premises;
  bool _planReachesEnd = false;  // of the chunk
  int _framesSincePress = PLAN_FRAMES;
  float _lastMapX = 0;
};

// Plays for that long, or until the run's scene is left or `isDone` says so.
void autoplay(Driver& driver, double seconds, const std::function<bool()>& isDone = {});

}  // namespace drive
