/*
 * Turns button presses into requests on the hero and the hook, then settles the hero on floors and
 * against walls. An ordinary jump is only requested here, while springboards and doors are tried
 * first and act at once. rememberHero() has to come before runHero(), and meetRoads() after it,
 * because the road tests sweep from the remembered box. isHeroFree() gates jumps, throws and
 * landings alike.
 */
#include "game/run/Moves.h"

#include "core/Angles.h"
#include "data/task.h"

namespace run {
namespace {

constexpr float SPRINT_HEIGHT = 450;
constexpr float SPRINT_BOB = 50;
constexpr float FOOTSTEP_LEAD = 100;  // px ahead of the hero

}  // namespace

void Moves::addShadow() {
  _shadow = MyShadow::createWitchNode(&_stage.hero);
  _stage.scene.addChild(_shadow, z::SHADOW, "shadow");
}

bool Moves::isHeroFree() const {
  const MyHero& hero = _stage.hero;
  return !hero.accelerated && !hero.ropeAnchor && !hero.isOnSpringboardArc() &&
         !_stage.deathSprinting;
}

void Moves::jump() {
  if (_stage.isFever || !isHeroFree()) return;
  const Doors doors = _stage.rules.doors;
  const bool hasSprung = trySpringboard();
  // Only Doors::Always lets a hero that has just sprung go through a door on the same press. Never
  // rules doors out, and otherwise one is tried only if no springboard took the jump.
  const bool mayEnter = doors == Doors::Always || (doors != Doors::Never && !hasSprung);
  const bool hasEntered = mayEnter && _passages.tryDoor();
  if (hasSprung || hasEntered) return;
  _stage.hero.jumpRequest = true;
  _stage.hero.onJump = [this](int ordinal) { onHeroJump(ordinal); };
}

void Moves::pressRope() {
  if (isHeroFree()) _hook.requestThrow();
}

void Moves::releaseRope() {
  // In fever, a release first drops a held fly-up. With none held it still reaches the hook.
  if (_stage.isFever && _feverFlyUp) {
    _feverFlyUp = false;
  } else if (!_stage.deathSprinting) {
    _hook.requestRelease();
  }
}

void Moves::liftSprinter() {
  if (_stage.isFever || !_powerUps.isSprinting()) return;
  // One full wave a second: the target is 450 at the start, 500 after a quarter second and 400
  // after three quarters.
  const float target = SPRINT_HEIGHT + SPRINT_BOB * sinDeg(_stage.playTime * 360);
  const float y = _stage.hero.getPositionY();
  _stage.hero.setPositionY(y + stepToward(target - y));
}

void Moves::runHero(float dt) {
  MyHero& hero = _stage.hero;
  hero.scrollSpeed = std::trunc(_stage.runSpeed);
  hero.dragonUp = _feverFlyUp;
  hero.run(dt, [this] { onHeroStep(); });
}

void Moves::meetRoads(float dt) {
  const bool landed = meetFloor(dt);
  meetWall(dt);
  setOnGround(landed);
  _shadow->run(_stage.course.curMap().roadList, static_cast<int>(_stage.course.mapX()));
}

bool Moves::trySpringboard() {
  MyHero& hero = _stage.hero;
  const float mapX = _stage.course.mapX();
  const auto* springboard = springboardAt(boxOf(hero), _stage.course.curMap().chainList, mapX);
  if (!springboard) return false;

  const float lead = springboardLead(hero.getPositionX(), *springboard, mapX);
  hero.springStart = {lead, hero.getPositionY()};
  hero.springPoint = {lead, static_cast<float>(springboard->y)};
  hero.playAnimation(MyHero::ANI_JUMP_UP);
  hero.onGround = false;
  hero.vy = 0;
  _hook.release();
  return true;
}

void Moves::onHeroJump(int ordinal) {
  const Loadout& loadout = _stage.loadout;
  const engine::Vec2 point = _stage.hero.getPosition();
  if (ordinal == 0) {
    if (_stage.rules.countsMoves) task::setAchievementProgress(ACH_JUMPS, 1);
    return _stage.effects.addDust("jump", point);
  }
  // Ordinal 1 can earn both bonuses, later jumps only the second one.
  if (ordinal == 1 && loadout.doubleJumpScore > 0) _tally.score(point, loadout.doubleJumpScore);
  if (loadout.airJumpScore > 0) _tally.score(point, loadout.airJumpScore, ordinal);
  ++_tally.airJumps;
  _stage.effects.addDust("jumpjump", point);
}

void Moves::onHeroStep() {
  const Box hero = boxOf(_stage.hero);
  _stage.effects.addDust("run/down", {hero.centre.x + FOOTSTEP_LEAD, hero.bottom()});
}

bool Moves::meetFloor(float dt) {
  MyHero& hero = _stage.hero;
  if (_stage.deathSprinting || hero.vy > 0) return false;
  const MyMap& map = _stage.course.curMap();
  // vy is negative in a fall, so at -600 px/s and 0.02 s the sweep covers 12 px downwards.
  const auto floor = floorUnder(_before, -hero.vy * dt, map.roadList, map.getPositionX());
  if (!floor) return false;

  // Comes before the check below, so a floor removes a loose hook even when the hero does not land
  // on it.
  _hook.removeIfLoose();
  if (_stage.isFever || !isHeroFree()) return false;
  hero.setPositionY(*floor + _before.size.height / 2);
  return true;
}

void Moves::meetWall(float dt) {
  if (_stage.deathSprinting || _powerUps.isSprinting()) return;
  const MyMap& map = _stage.course.curMap();
  const auto wall = wallAhead(_before, _stage.runSpeed * dt, map.road2List, map.getPositionX());
  if (wall) stopHeroAt(_stage.hero, *wall);
}

void Moves::setOnGround(bool landed) {
  MyHero& hero = _stage.hero;
  // Only the change from air to ground passes the next line, so a hero that stays down does not
  // restart its run animation every frame.
  const bool wasOnGround = std::exchange(hero.onGround, landed);
  if (!landed || wasOnGround) return;
  hero.jumpCount = 0;
  hero.vy = 0;
  hero.playAnimation(MyHero::ANI_RUN);
  hero.nextStepTime = hero.runTime;
}

// With x at 600 and a hero 80 wide, its position becomes 560.
void stopHeroAt(MyHero& hero, float x) {
  hero.catchUpSpeed = 0;
  hero.setPositionX(x - hero.getContentSize().width / 2);
}

}  // namespace run
