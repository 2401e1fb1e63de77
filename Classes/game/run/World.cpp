/*
 * Fixes the order of one frame: the course scrolls and the hero moves first, then the hero meets
 * roads, pickups and obstacles at the new positions, and the distance is added last.
 */
#include "game/run/World.h"

namespace run {

void World::step(float dt) {
  hook.serveRequests();
  if (powerUps.escalatorTime.isRunning()) stage.course.curMap().addFloatCloud();
  scroll(dt);
  hook.update(dt);
  moves.liftSprinter();
  moves.runHero(dt);
  passages.passEventPoints();
  moves.meetRoads(dt);
  pickups.collectCoins(dt);
  pickups.collectItems(dt);
  fliers.update(dt);
  obstacles.meetSpikes();
  obstacles.meetBlocks(dt);
  darts.update(dt);
  addDistance(dt);
}

void World::scroll(float dt) {
  stage.course.scroll(stage.runSpeed * dt);
  stage.backdrop.runBackground(dt, stage.runSpeed);
}

// A full gauge already counts as not calm, although `isFever` may still be false.
bool World::isCalm() const {
  return !gauge.isFull() && !stage.isFever && !stage.speedMode && !stage.hero.small &&
         !stage.isDead;
}

}  // namespace run
