#pragma once

#include "game/ClassicRun.h"

// The daily competition under the classic rules. Nothing that can be bought for a run counts here.
class Playing_competition : public run::ClassicRun {
 public:
  static Playing_competition* create(run::RunRules rules = run::classicCompetitionRules());
  static Playing_competition* createScene() { return named(create(), "Playing"); }

  explicit Playing_competition(run::RunRules rules) : ClassicRun(std::move(rules), {}) {}

  void update(float dt) override;

 private:
  void startRun() override;
  void completeRecord(EndParameters& record) override;
};
