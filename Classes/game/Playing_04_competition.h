/*
 * Plays the extreme run for the competition and adds to its record the value that some days rank
 * instead of the score.
 */
#pragma once

#include "game/ExtremeRun.h"

// The daily competition under the extreme rules.
class Playing_04_competition : public run::ExtremeRun {
 public:
  static Playing_04_competition* create(run::RunRules rules = run::extremeCompetitionRules());
  // Shares its scene name with Playing_04, so the name alone does not tell them apart.
  static Playing_04_competition* createScene() { return named(create(), "Playing_04"); }

  explicit Playing_04_competition(run::RunRules rules) : ExtremeRun(std::move(rules)) {}

 private:
  void completeRecord(EndParameters& record) override;
};
