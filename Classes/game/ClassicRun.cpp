/*
 * Plays the classic rules on top of the shared platform scene. A subclass opens the frame and then
 * calls playFrame, which serves the input, tests for the end, picks the speed, moves the world and
 * closes the frame. The start is reported once as the run begins, the tallies later through
 * reportProgress, after the base class has reported its own.
 */
#include "game/ClassicRun.h"

#include "data/SaveData.h"
#include "data/task.h"

namespace run {
namespace {

constexpr Banner SPEED_UP{"effect/Animation_JiaSu.ExportJson", "Animation1"};

}  // namespace

ClassicRun::ClassicRun(RunRules rules, Runner runner)
    : PlatformRun(std::move(rules), runner, SaveData::_farthest) {
  Hud& hud = _stage.hud;
  _input.bindHold(hud[hud::FLY_BUTTON], ACT_FLY_UP_ON, ACT_FLY_UP_OFF);
  hud.hide({hud::EXTREME_LAYOUT.gaugePanel, hud::EXTREME_LAYOUT.gaugeBar, hud::CLOCK_PANEL});
}

void ClassicRun::startRun() {
  task::setTaskProgress(EVENT_CLASSIC_RUNS, 1);
  task::setAchievementProgress(ACH_CLASSIC_RUNS, 1);
  task::setGrowTaskProgress(GROW_CLASSIC_RUNS, 1);
  _stage.course.createBonusMap();
}

void ClassicRun::reportProgress() const {
  PlatformRun::reportProgress();
  const Totals& totals = _world.tally;
  task::setTaskProgress(EVENT_CLASSIC_FEVERS, totals.feverCount);
  task::setTaskProgress(EVENT_SPRINT_METRES, totals.sprintMetres);
  task::setAchievementProgress(ACH_SPRINT_METRES, totals.sprintMetres);
  task::setAchievementProgress(ACH_SPRINT_ITEMS, totals.itemCounts[MyItem::ITEM_SPRINT]);
  task::setAchievementProgress(ACH_FEVERS_IN_ONE_RUN, totals.feverCount);
  task::setAchievementProgress(ACH_FEVERS, totals.feverCount);
}

bool ClassicRun::playFrame(float dt) {
  _fever.drainGauge(dt);
  serveInput();
  // Leaving here skips the world's step and closeFrame. lastFlyEnd is asked only when runGameEnd
  // has answered false.
  if (_death.runGameEnd(dt) || _death.lastFlyEnd()) return false;
  updateSpeed();
  _world.step(dt);
  if (!_fever.update(dt)) chainChunks();
  _world.powerUps.countDown(dt);
  _stage.effects.showSpeedLines(_stage.isFever || _world.powerUps.isSprinting());
  closeFrame();
  return true;
}

void ClassicRun::updateSpeed() {
  const std::vector<SpeedLevel>& levels = _stage.rules.speedLevels;
  // Fever returns before the level test, so a level that falls due meanwhile waits until the fever
  // is over.
  if (_stage.isFever) {
    _stage.runSpeed = _stage.rules.rushSpeed;
    return;
  }
  // Rises by one level a frame at most and stays at the last one. A limit of 5 chunks is passed
  // with the sixth. The list needs at least one level, since it is read at index 0 from the start.
  if (_stage.course.chunksPassed() > levels[_speedLevel].chunks &&
      _speedLevel + 1 < levels.size()) {
    ++_speedLevel;
    showSpeedUp();
  }
  const PowerUps& powerUps = _world.powerUps;
  _stage.pace = levels[_speedLevel].speed;
  _stage.runSpeed = powerUps.isSprinting() ? std::trunc(powerUps.sprintSpeed()) : _stage.pace;
}

void ClassicRun::showSpeedUp() {
  _stage.effects.showBanner(SPEED_UP);
  sound::playSE(sound::SE_R_SPEEDUP);
}

}  // namespace run
