/*
 * Hands out the loadout's timed gifts, each behind its own due time on the run's clock.
 */
#include "game/run/Grants.h"

namespace run {

void Grants::update() {
  _world.lives.renewShield();
  grantEscalator();
  grantChange();
}

void Grants::grantEscalator() {
  const Stage& stage = _world.stage;
  Countdown& escalator = _world.powerUps.escalatorTime;
  if (stage.loadout.autoEscalatorTime == 0 || stage.playTime < _nextEscalatorTime) return;
  // A due escalator waits here for a calm moment. The next due time counts from the grant, so a
  // grant delayed until second 40 puts the next at 70 or later.
  if (escalator.isRunning() || !_world.isCalm()) return;
  escalator.set(std::trunc(stage.loadout.autoEscalatorTime));
  _nextEscalatorTime = stage.playTime + ESCALATOR_INTERVAL;
}

void Grants::grantChange() {
  const Stage& stage = _world.stage;
  if (stage.loadout.changeInterval <= 0 || stage.playTime <= _nextChangeTime) return;
  _world.powerUps.changeTime.extend(stage.loadout.changeGrant);
  _nextChangeTime = stage.playTime + stage.loadout.changeInterval;
}

}  // namespace run
