#pragma once

#include "game/RunScene.h"
#include "game/run/TimeOut.h"

// The treasure run: half a minute as a dragon, through two chunks in which nothing can hurt.
class Playing_02 : public run::RunScene {
 public:
  static Playing_02* create(run::RunRules rules = run::treasureRules());
  static Playing_02* createScene() { return named(create(), "Playing_02"); }

  explicit Playing_02(run::RunRules rules) : RunScene(std::move(rules)) {}

  bool init() override;
  void update(float dt) override;

 private:
  void addTimeWarning();
  void showClock();
  void fly(float dt);
  void completeRecord(EndParameters& record) override;

  run::TimeOut _timeOut{_stage, runEnder()};
  Node* _timeWarning = nullptr;
};
