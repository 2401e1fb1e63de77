#pragma once

#include "game/ClassicRun.h"
#include "game/run/SuperItems.h"

// The classic run: the classic rules, and everything that the player has bought for it.
class Playing : public run::ClassicRun {
 public:
  // The classic run that was started last, while it lives.
  static inline Playing* playScene = nullptr;

  static Playing* create(run::RunRules rules = run::classicRules());
  static Playing* createScene() { return named(create(), "Playing"); }

  explicit Playing(run::RunRules rules);
  ~Playing() override;

  void update(float dt) override;

 private:
  void startRun() override;
  void serve(buttonAct act) override;
  void completeRecord(EndParameters& record) override;

  run::SuperItems _superItems{_world, _input};
};
