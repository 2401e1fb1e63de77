/*
 * Alternates between filling the gauge and spending it, with the stage's speedMode flag as the
 * switch. charge() sets the flag when the gauge is full, spend() clears it when the gauge is
 * empty, and updateSpeed() picks its target speed from it.
 */
#include "game/run/SpeedMode.h"

#include "data/SaveData.h"

namespace run {
namespace {

constexpr engine::Vec2 SPEED_LIGHT_POSITION{181, 19};
constexpr float SPENT_PER_SECOND = 25;
constexpr float DECAY_PER_SECOND = 10;
constexpr float DECAY_AFTER = 2;  // seconds without a crystal
constexpr float PATIENT_DECAY_AFTER = 3;

}  // namespace

SpeedMode::SpeedMode(World& world) : _world(world), _stage(world.stage) {
  if (!SaveData::_isHighQuality) return;
  _speedlight = engine::Armature::load("effect/Animation_speedlight.ExportJson", "speedlight");
  _speedlight->setPosition(SPEED_LIGHT_POSITION);
  _speedlight->setVisible(false);
  _stage.hud[_stage.rules.hud.gaugeBar].addChild(_speedlight);
}

void SpeedMode::updateSpeed() {
  const RunRules& rules = _stage.rules;
  float& speed = _stage.runSpeed;
  if (_world.powerUps.isSprinting()) {
    speed = _world.powerUps.sprintSpeed();
  } else {
    const float target = _stage.speedMode ? rules.rushSpeed : rules.baseSpeed;
    // The floor lifts a run that starts from 0 to the base speed at once; only changes above it
    // are eased.
    speed = std::max(speed + stepToward(target - speed), rules.baseSpeed);
  }
  _stage.pace = speed;
}

void SpeedMode::updateGauge(float dt) {
  // Read before spend() or charge() can flip the flag, so the lines and the light follow the state
  // that this frame began in, while the after-image takes the new one.
  const bool isSpending = _stage.speedMode;
  isSpending ? spend(dt) : charge(dt);
  _stage.effects.showSpeedLines(isSpending || _world.powerUps.isSprinting());
  if (_speedlight) _speedlight->setVisible(isSpending);
  _stage.hero.afterImage = _stage.speedMode;
}

void SpeedMode::spend(float dt) {
  // At 25 a second, a crystal worth 6 that is caught now prolongs the stretch by 0.24 s.
  _world.gauge.setBonusScaleOffset(-SPENT_PER_SECOND * dt);
  _stage.speedMode = _world.gauge.value() > 0;
  _world.powerUps.escalatorTime.extend(0);
}

void SpeedMode::charge(float dt) {
  Gauge& gauge = _world.gauge;
  const float wait = _stage.loadout.isFlag(SKILL_PATIENT_GAUGE) ? PATIENT_DECAY_AFTER : DECAY_AFTER;
  if (gauge.secondsSinceFed() > wait) gauge.setBonusScaleOffset(-DECAY_PER_SECOND * dt);
  if (!gauge.isFull()) return;
  _stage.speedMode = true;
  ++_world.tally.speedUps;
}

}  // namespace run
