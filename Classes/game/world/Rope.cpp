/*
 * Flies a hook from the hero's position along a straight line and marks it done once its time is
 * spent. `run` derives each position from `start` and the elapsed time, so the hook ends exactly
 * at the full distance however long the frames are.
 */
#include "game/world/Rope.h"

#include "core/sound.h"
#include "game/world/RopeImg.h"

using namespace engine;

Rope* Rope::createWithHero(Node* hero) {
  Rope* rope = make<Rope>();
  return rope->initWithHero(hero) ? rope : nullptr;
}

bool Rope::initWithHero(Node* hero) {
  if (!VqNode::init(0, hero->getPosition(), {1, 1})) return false;
  frames::addSheet(RopeImg::SHEET);
  addChild(Sprite::createWithSpriteFrameName("cleek_00_01.png"), 0, "top");
  addChild(RopeImg::createWithParameter(this, hero), -1);
  sound::playSE(sound::SE_SHOOT_ROPE);
  last = start = prev = getPosition();
  return true;
}

Vec2 Rope::flownIn(float seconds) {
  return HOOK_FLIGHT * std::min(seconds / FLIGHT_SECONDS, 1.0f);
}

void Rope::run(float dt) {
  t += dt;
  if (done) return;
  last = getPosition();
  // Whatever moved the hook since the latest step shifts the whole flight: if it was pushed 30 to
  // the left, `start` goes 30 left too, and the next position keeps the push.
  start += last - prev;

  done = t > FLIGHT_SECONDS;
  prev = start + flownIn(t);
  setPosition(prev);
}
