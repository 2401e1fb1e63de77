/*
 * Starts the timed power-ups, counts them down and undoes their effects on the hero when they end.
 * Sprints of all kinds go through startSprint(), which sets speed, time and look together.
 * countDown() is the one place where sprint and giant form expire, and its order matters for the
 * timers that hold each other up.
 */
#include "game/run/PowerUps.h"

#include "game/run/Collision.h"

namespace run {
namespace {

constexpr float FEVER_DASH_SECONDS = 0.5f;
constexpr float TREASURE_DASH_SECONDS = 1;

MyHero::SprintLook lookOf(e_acceleratedType kind) {
  switch (kind) {
    case ACC_HASTE: return MyHero::LOOK_HASTE;
    case ACC_FAST: return MyHero::LOOK_FAST;
    case ACC_FEVER_DASH: return MyHero::LOOK_DEFAULT;
    default: return MyHero::LOOK_SPRINT;
  }
}

}  // namespace

bool PowerUps::attracts() const {
  return magnetTime.isRunning() || (isSprinting() && _stage.rules.sprintAttracts);
}

void PowerUps::setAbsorbGoldTime(float seconds) {
  magnetTime.set(seconds);
  _stage.hero.setAbsorbGold(true);
  sound::playSE(sound::SE_MAGNET);
}

void PowerUps::setBig() {
  MyHero& hero = _stage.hero;
  _giantTime.set(_stage.loadout.giantDuration);
  hero.giant = true;
  hero.resize();
  _stage.effects.addSmokeEffect(hero.getPosition());
}

void PowerUps::setAcceleratedTime(e_acceleratedType kind, float speed, float metres, bool boosted) {
  if (isSprinting()) return;
  if (kind == ACC_ITEM_SPRINT) {
    startSprint(2 * _stage.runSpeed, _stage.loadout.sprintDuration, lookOf(kind));
  } else if (kind == ACC_FEVER_DASH) {
    startSprint(2 * _stage.runSpeed, FEVER_DASH_SECONDS, lookOf(kind));
  } else {
    // These kinds need a speed other than 0, since the length in metres is turned into seconds by
    // dividing by it.
    startSprint(speed, metres * PX_PER_METRE / speed, lookOf(kind));
  }
  announceSprint(kind == ACC_FAST ? sound::SE_R_SPEEDUP : sound::SE_FAST);

  // The whole distance is booked at the start, rounded down to full metres. startDash() books
  // nothing.
  const int planned = static_cast<int>(_sprintSpeed * _sprintTime.left() / PX_PER_METRE);
  _tally.sprintMetres += planned;
  if (boosted || kind == ACC_ITEM_SPRINT) _tally.boostedSprintMetres += planned;
}

void PowerUps::startDash() {
  startSprint(_stage.rules.rushSpeed, TREASURE_DASH_SECONDS, MyHero::LOOK_FAST);
  sound::playSE(sound::SE_FAST);
}

void PowerUps::countDown(float dt) {
  changeTime.runsOut(dt);
  if (magnetTime.runsOut(dt)) _stage.hero.setAbsorbGold(false);
  // Must follow the magnet's own countdown: a magnet that has just dropped to -0.02 is lifted back
  // to 0, which still counts as running. More time left is not changed.
  if (escalatorTime.isRunning() && _stage.loadout.isFlag(SKILL_AUTO_ESCALATOR)) {
    magnetTime.extend(0);
  }
  escalatorTime.runsOut(dt);
  // Fever is tested first, so a sprint's time stands still while it lasts.
  if (!_stage.isFever && _sprintTime.runsOut(dt)) endSprint();
  if (_giantTime.runsOut(dt)) endGiant();
}

void PowerUps::startSprint(float speed, float seconds, MyHero::SprintLook look) {
  _sprintSpeed = speed;
  _sprintTime.set(seconds);
  _stage.hero.setAccelerated(true, look);
}

void PowerUps::announceSprint(sound::SEList effect) {
  if (_stage.startShown) {
    sound::playSE(effect);
  } else {
    // Only one sound is held, so a later early sprint replaces it.
    _pendingSprintSound = _stage.rules.earlySprintKeepsSound ? effect : sound::SE_R_SPEEDUP;
  }
}

// The hero comes down safely: on clouds where there are gaps, and with no block in its way.
void PowerUps::endSprint() {
  _stage.hero.setAccelerated(false);
  // Keeps an idle escalator running until the next countdown; one with 3 s left keeps its 3 s.
  escalatorTime.extend(0);
  MyMap& map = _stage.course.curMap();
  // Walks a copy, because removeBlock() changes the list. These blocks bring no score or fliers.
  for (MyBlock* block : MyMap::Nodes<MyBlock>(map.blockList)) {
    const engine::Vec2 point = boxOf(*block, map.getPositionX()).centre;
    if (point.x < 0 || point.x > SCREEN_RIGHT) continue;
    _stage.effects.addBoomEffect(point);
    map.removeBlock(block);
  }
}

void PowerUps::endGiant() {
  MyHero& hero = _stage.hero;
  hero.giant = false;
  hero.resize();
  _stage.effects.addSmokeEffect(hero.getPosition());
  escalatorTime.extend(0);
}

}  // namespace run
