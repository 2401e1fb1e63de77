/*
 * Runs fever as two timed switches around one bonus stretch of the course. While the countdown
 * runs, update only waits, and when it runs out the stage's isFever tells which way to flip; with
 * no countdown, update looks for the seam that ends fever or for a full gauge that starts it. A
 * switch opens with a flash and an accelerated power-up time, and the map, the buttons and the
 * hero's form change only once the countdown is over.
 */
#include "game/run/Fever.h"

#include "data/SaveData.h"
#include "data/task.h"

namespace run {
namespace {

constexpr Banner FEVER_TIME{"effect/Animation_KuangRe.ExportJson", "Animation1"};
constexpr float SWITCH_SECONDS = 0.67f;
constexpr float DRAIN_PER_SECOND = 40;
constexpr float MAGNET_SECONDS = 5;

}  // namespace

Fever::Fever(World& world) : _world(world), _stage(world.stage) {
  if (SaveData::_isHighQuality) _stage.hud.addGaugeGlitter();
  resetGauge();
}

void Fever::drainGauge(float dt) {
  // At 40 a second a full gauge empties in 2.5 seconds, or later when the loadout cuts the drain.
  // An empty gauge does not end fever; the seam does.
  if (_stage.isFever) _world.gauge.setBonusScaleOffset(-DRAIN_PER_SECOND * dt);
}

bool Fever::update(float dt) {
  if (_feverSwitchTime.isRunning()) {
    if (_feverSwitchTime.runsOut(dt)) _stage.isFever ? switchOff() : switchOn();
  } else if (_stage.isFever) {
    if (_stage.course.isAtSeam()) beginEnd();
  } else if (isDue()) {
    beginStart();
  } else {
    return false;
  }
  return true;
}

bool Fever::isDue() const {
  // A full gauge that has to wait is asked about again on each update.
  return _world.gauge.isFull() && !_world.powerUps.isSprinting() && !_stage.hero.giant &&
         !_stage.hero.small && !_stage.deathSprinting;
}

void Fever::beginSwitch(int flashZOrder) {
  _feverSwitchTime.set(SWITCH_SECONDS);
  _world.powerUps.setAcceleratedTime(ACC_FEVER_DASH);
  _stage.effects.showFlash(flashZOrder);
}

void Fever::beginStart() {
  _stage.hero.setBonusTimeEffect();
  beginSwitch(z::BANNER);
  _stage.effects.showBanner(FEVER_TIME, z::OVER_BANNER);
}

void Fever::beginEnd() {
  beginSwitch(z::OVER_BANNER);
  _lastFeverEndTime = _stage.playTime;
  // switchOn shows the hint while this saved flag is set, so clearing it here keeps the next fever
  // from showing it again.
  if (SaveData::_flag_bonusTimeOperate) {
    SaveData::setFlag_bonusTimeOperate(false);
    _stage.effects.removeFlightHint();
  }
}

void Fever::switchOn() {
  setFlying(true);
  _stage.course.addBonusMap();
  _world.passages.bringHeroBack();
  ++_world.tally.feverCount;
  task::setGrowTaskProgress(GROW_FEVERS, 1);
  _stage.backdrop.drawCourseBackground();
  _stage.course.createBonusMap();
  _stage.backdrop.setBackground(BG_FEVER);
  _world.fliers.clear();
  _world.darts.clear();
  sound::playSE(sound::SE_FEVERTIME);
  if (SaveData::_flag_bonusTimeOperate) _stage.effects.addFlightHint();
  if (_stage.loadout.isFlag(SKILL_FEVER_MAGNET)) _world.powerUps.setAbsorbGoldTime(MAGNET_SECONDS);
}

void Fever::switchOff() {
  setFlying(false);
  // Must follow setFlying(false): the gauge refuses gains while isFever is set, so the starting
  // share would be lost.
  resetGauge();
}

void Fever::setFlying(bool flying) {
  _stage.isFever = flying;
  _stage.hero.setBonusTime(flying);
  _world.moves.setFlyUp(false);
  _stage.hud.setVisible(hud::FLY_BUTTON, flying);
  _stage.hud.show({_stage.rules.hud.ropeButton, _stage.rules.hud.jumpButton}, !flying);
}

void Fever::resetGauge() {
  _world.gauge.setBonusScaleOffset(-Gauge::FULL);
  // The share passes through the gain factor too: 0.2 with a gain of 1.3 adds 26, not 20.
  _world.gauge.setBonusScaleOffset(_stage.loadout.feverGaugeStart * Gauge::FULL);
}

}  // namespace run
