/*
 * Moves the hero between a chunk's two pieces by swapping them in the course, hiding it on the
 * way. tryDoor() runs when a jump is asked for, while passEventPoints() fires the other points
 * once the hero is beyond them. A point is removed as it is used, so it works once.
 */
#include "game/run/Passages.h"

#include "game/run/Collision.h"
#include "game/run/Walk.h"

namespace run {

using engine::MapObject;

bool Passages::tryDoor() {
  ChunkChain& course = _stage.course;
  if (!course.curBackMap()) return false;
  for (const MapObject& door : lastToFirst(course.curMap().eventList)) {
    if (door.getInt(MyMap::KEY_TYPE) != MyMap::EVENT_DOOR) continue;
    if (!heroHitsRect(_stage.hero, boxOf(door, course.mapX()))) continue;
    course.curMap().removeEventPoint(door);
    vanish(true);
    puffAt(door);
    // The puff comes before the swap, while mapX() still belongs to the door's piece. The loop
    // must end after it, because curMap() is then another piece.
    course.swapWithBackPiece();
    _hook.release();
    return true;
  }
  return false;
}

void Passages::passEventPoints() {
  MyMap& map = _stage.course.curMap();
  for (const MapObject& point : lastToFirst(map.eventList)) {
    const int type = point.getInt(MyMap::KEY_TYPE);
    if (type == MyMap::EVENT_DOOR) continue;
    if (_stage.hero.getPositionX() <= boxOf(point, map.getPositionX()).centre.x) continue;
    map.removeEventPoint(point);
    if (type == MyMap::EVENT_REAPPEAR) {
      reappear(point);
    } else {
      leaveBackPiece(point);
    }
  }
}

void Passages::bringHeroBack() {
  if (!_stage.hero.small && !_stage.hero.disappeared) return;
  // Restores size and layer but also hides the hero, so setDisappear(false) has to follow.
  vanish(false);
  _stage.hero.setDisappear(false);
}

void Passages::reappear(const MapObject& point) {
  MyHero& hero = _stage.hero;
  if (!hero.disappeared) return;
  hero.setDisappear(false);
  if (!hero.accelerated) hero.setPositionY(point.y);
  puffAt(point);
}

void Passages::leaveBackPiece(const MapObject& point) {
  if (!_stage.course.curBackMap()) return;
  // The hero is full size again but still unseen until reappear() shows it.
  vanish(false);
  _stage.course.swapWithBackPiece();
  puffAt(point);
}

void Passages::vanish(bool intoPassage) {
  MyHero& hero = _stage.hero;
  hero.setDisappear(true);
  hero.small = intoPassage;
  hero.resize();
  hero.setLocalZOrder(intoPassage ? z::HIDDEN_HERO : z::HERO);
}

void Passages::puffAt(const MapObject& point) {
  const float x = boxOf(point, _stage.course.mapX()).centre.x;
  _stage.effects.addSmokeEffect({x, _stage.hero.getPositionY()});
}

}  // namespace run
