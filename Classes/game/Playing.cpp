/*
 * Adds to the classic run what the player has bought: start items as it begins, super items during
 * play and the score boost when the record is completed. Help is offered only after a frame that
 * was played to its end in a run still going.
 */
#include "game/Playing.h"

#include "game/run/StartItems.h"

Playing* Playing::create(run::RunRules rules) {
  return started(engine::make<Playing>(std::move(rules)));
}

Playing::Playing(run::RunRules rules) : ClassicRun(std::move(rules), run::chooseRunner()) {}

Playing::~Playing() {
  // A newer run may have taken the pointer over, and its entry must survive this one's end.
  if (playScene == this) playScene = nullptr;
}

void Playing::startRun() {
  ClassicRun::startRun();
  playScene = this;
  run::useStartItems(_world, _sprintButton);
}

void Playing::update(float dt) {
  if (!openFrame(dt)) return;
  _superItems.updateButtons();
  if (!playFrame(dt) || hasEnded()) return;
  _superItems.offerHelp(_fever.lastFeverEndTime());
}

void Playing::serve(buttonAct act) {
  switch (act) {
    case run::ACT_SUPER_FLIGHT: return _superItems.useFlight();
    case run::ACT_SUPER_ESCALATOR: return _superItems.useEscalator();
    case run::ACT_START_SPRINT: return run::useStartSprint(_world, _sprintButton);
    case run::ACT_DEATH_SPRINT: return _death.startDeathSprint();
    default: return ClassicRun::serve(act);
  }
}

void Playing::completeRecord(EndParameters& record) {
  record.scoreBoostUsed = run::useScoreBoost();
}
