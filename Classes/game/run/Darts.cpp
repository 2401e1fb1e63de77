/*
 * Turns the current chunk's dart points into darts, moves them each frame and settles whether each
 * one hits the hero, bursts or passes by.
 */
#include "game/run/Darts.h"

#include "game/run/Collision.h"
#include "game/run/Walk.h"

namespace run {

void Darts::update(float dt) {
  launchDue();
  // Runs backwards because meetHero() may erase the dart at hand.
  for (MyDart* dart : lastToFirst(_darts)) {
    dart->run(dt);
    meetHero(*dart);
  }
}

void Darts::clear() {
  for (MyDart* dart : std::exchange(_darts, {})) dart->removeFromParent();
}

void Darts::launchDue() {
  MyMap::Objects& points = _stage.course.curMap().dartList;
  // Erasing while counting down shifts only points already seen. An erased point cannot launch a
  // second dart.
  for (size_t index = points.size(); index-- > 0;) {
    const auto warning = dartWarning(points[index], _stage.course.mapX(), _stage.pace);
    if (!warning) continue;
    MyDart* dart = _darts.emplace_back(MyDart::create(MyDart::DART_PLAIN, points[index]));
    dart->initDart(_stage.pace, DART_SPEED, *warning);
    _stage.scene.addChild(dart, z::DARTS);
    points.erase(points.begin() + index);
  }
}

void Darts::meetHero(MyDart& dart) {
  const MyHero& hero = _stage.hero;
  if (!hero.giant && !hero.small && heroHitsNode(hero, dart)) {
    if (_powerUps.isbreaker()) return burst(dart);
    dart.hit = true;
    _lives.setHPOffset(-1);
  } else if (_powerUps.isSprinting() && dart.warnTime <= 0 &&
             hero.getPositionX() > dart.getPositionX()) {
    burst(dart);
  } else if (dart.getPositionX() < DROPPED_BELOW_X) {
    if (!dart.hit) ++_tally.dartsDodged;
    remove(dart);
  }
}

void Darts::burst(MyDart& dart) {
  _fliers.addFlyItem(dart.getPosition());
  _stage.effects.addBoomEffect(dart.getPosition());
  remove(dart);
}

void Darts::remove(MyDart& dart) {
  // Detached first, as the list's handle may be the last owner. The reference must not be used
  // after the erase.
  dart.removeFromParent();
  std::erase(_darts, &dart);
}

}  // namespace run
