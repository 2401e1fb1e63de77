#pragma once

#include "game/RunScene.h"
#include "game/run/Lessons.h"

// The tutorial: one chunk of lessons, with no death, no winnings and no result scene. It is a layer
// in a scene without a name, so a return from the background does not pause it.
class Playing_03 : public run::RunScene {
 public:
  static Playing_03* create(run::RunRules rules = run::tutorialRules());
  static engine::Scene* createScene();

  explicit Playing_03(run::RunRules rules);

  bool init() override;
  void update(float dt) override;

  const run::Lessons& lessons() const { return _lessons; }

 private:
  void step(float dt);
  void serve(buttonAct act) override;

  run::Lessons _lessons{_world, _input};
};
