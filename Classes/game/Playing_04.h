#pragma once

#include "game/ExtremeRun.h"

// The extreme run. The first one waits behind a panel with its rules.
class Playing_04 : public run::ExtremeRun {
 public:
  static Playing_04* create(run::RunRules rules = run::extremeRules());
  static Playing_04* createScene() { return named(create(), "Playing_04"); }

  explicit Playing_04(run::RunRules rules) : ExtremeRun(std::move(rules)) {}

  void update(float dt) override;

 private:
  void showChallengeHelp();
};
