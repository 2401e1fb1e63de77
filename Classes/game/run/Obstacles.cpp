/*
 * Tests the hero against spikes and blocks and decides which side gives way. Both passes first
 * wake what is coming, then walk the current piece's list from last to first, since burstSpike()
 * and setBreakBlock() remove nodes during the walk. What breaks leaves a flier and a boom effect,
 * and blocks also score. Part of a block's rebound waits in a Bounce until the loop is done.
 */
#include "game/run/Obstacles.h"

#include "game/run/Moves.h"
#include "game/run/Walk.h"

namespace run {
namespace {

constexpr float BLOCKS_UNTIL_X = 1480;
constexpr int SPECIAL_BLOCK_POINTS = 200;

}  // namespace

template <class T>
void Obstacles::wake(MyMap::Nodes<T> MyMap::*list, float x) const {
  // Nothing records what is already awake, so startArmature() is called again on the same obstacle
  // in later passes.
  for (const MyMap* piece : {&_stage.course.curMap(), _stage.course.curBackMap()}) {
    if (!piece) continue;
    for (T* obstacle : piece->*list) {
      if (obstacle->getPositionX() + piece->getPositionX() < x) obstacle->startArmature();
    }
  }
}

void Obstacles::meetSpikes() {
  wake(&MyMap::trapList, SCREEN_RIGHT);
  for (Trap* spike : lastToFirst(_stage.course.curMap().trapList)) {
    const Box box = boxOf(*spike, _stage.course.mapX());
    if (box.centre.x < 0 || box.centre.x > SCREEN_RIGHT) continue;
    const bool touches = heroHitsRect(_stage.hero, box);
    // Returns at the first hit, so one call takes one point at most, however many spikes overlap
    // the hero.
    if (touches && !_powerUps.isbreaker()) return _lives.setHPOffset(-1);
    if (touches || hasSprintedPast(box.centre.x)) burstSpike(*spike);
  }
}

void Obstacles::meetBlocks(float dt) {
  wake(&MyMap::blockList, BLOCKS_UNTIL_X);
  MyHero& hero = _stage.hero;
  const float rise = dt * hero.vy;
  Bounce bounce;
  for (MyBlock* block : lastToFirst(_stage.course.curMap().blockList)) {
    const Box box = boxOf(*block, _stage.course.mapX());
    if (box.centre.x < 0 || box.centre.x > BLOCKS_UNTIL_X) continue;
    if (heroHitsRect(hero, box)) {
      touchBlock(*block, rise, bounce);
    } else if (hasSprintedPast(box.centre.x)) {
      setBreakBlock(*block);
    }
  }
  // Undoes this frame's vertical step once, however many blocks were stomped. rise dates from
  // before the rebound changed vy: at -600 px/s and 0.02 s it is -12, so the hero goes up 12 px.
  if (bounce.stomped) hero.setPositionY(hero.getPositionY() - rise);
  // Held back until here because two blocks bumped in one frame would otherwise reverse vy twice.
  if (bounce.bumpedHead) bounceOff(-hero.vy, hero.maxJumps, MyHero::ANI_JUMP_UPING);
}

void Obstacles::burstSpike(Trap& spike) {
  const engine::Vec2 point = boxOf(spike, _stage.course.mapX()).centre;
  _fliers.addFlyItem(point);
  _stage.effects.addBoomEffect(point);
  _stage.course.curMap().removeTrap(&spike);
}

void Obstacles::touchBlock(MyBlock& block, float rise, Bounce& bounce) {
  const Box box = boxOf(block, _stage.course.mapX());
  const bool isBreaker = _powerUps.isbreaker();
  switch (blockContact(boxOf(_stage.hero), rise, _stage.hero.vy > 0, box.centre.y)) {
    case BlockContact::Stomp:
      bounceOff(STOMP_REBOUND_SPEED, 0, MyHero::ANI_JUMP_UP);
      bounce.stomped = true;
      break;
    case BlockContact::HeadBump:
      if (!isBreaker || _stage.rules.breakersBumpHead) bounce.bumpedHead = true;
      break;
    case BlockContact::Side:
      // The block stays whole here, as the return skips setBreakBlock(). A stomp or head bump
      // breaks it for any hero.
      if (!isBreaker) return stopHeroAt(_stage.hero, box.centre.x - box.size.width / 2);
  }
  setBreakBlock(block);
}

void Obstacles::setBreakBlock(MyBlock& block) {
  // The point and type are read first, and the block is not touched after removeBlock().
  const engine::Vec2 point = boxOf(block, _stage.course.mapX()).centre;
  const bool isSpecial = block.type == MyBlock::BLOCK_SPECIAL;
  if (isSpecial) {
    _fliers.addSpecialBlockItems(point);
  } else {
    _fliers.addFlyItem(point);
  }
  _stage.effects.addBoomEffect(point);
  _tally.score(point, isSpecial ? SPECIAL_BLOCK_POINTS : _stage.rules.plainBlockPoints,
               _stage.loadout.blockScoreScale);
  ++_tally.brokenBlocks;
  _stage.course.curMap().removeBlock(&block);
}

void Obstacles::bounceOff(float vy, int jumpCount, MyHero::AnimationName animation) {
  MyHero& hero = _stage.hero;
  hero.vy = vy;
  hero.jumpCount = jumpCount;
  if (!hero.accelerated) hero.playAnimation(animation);
}

// Catches what a sprinter flies over without touching.
bool Obstacles::hasSprintedPast(float x) const {
  return _powerUps.isSprinting() && _stage.hero.getPositionX() > x;
}

}  // namespace run
