/*
 * Moves a leading emitter around a rectangle and mirrors a second one through the centre. update
 * asks the subclass's advance for the leader's next place, and _leg records which side it is on.
 * Whichever code reaches the end of a leg calls finishLeg.
 */
#include "core/ButtonStar.h"

#include "core/Angles.h"
#include "engine/anim/ParticleSystem.h"

using namespace engine;

namespace {

Node* newEmitter(Vec2 position) {
  auto* emitter = ParticleSystem::create("effect/button_effect.plist");
  emitter->setPositionType(ParticleSystem::PositionType::Relative);
  emitter->setBlend(Blend::Additive);
  emitter->setPosition(position);
  return emitter;
}

}  // namespace

bool ButtonStar::init(const Rect& rect) {
  _rect = rect;
  // The origin corner is where the LEFT leg begins, in keeping with the initial _leg.
  addChild(newEmitter(rect.origin), 0, LEADER_TAG);
  addChild(newEmitter({rect.maxX(), rect.maxY()}), 0, FOLLOWER_TAG);
  scheduleUpdate();
  return true;
}

void ButtonStar::update(float dt) {
  Node* leader = getChildByTag(LEADER_TAG);
  leader->setPosition(advance(leader->getPosition(), dt));
  const Vec2 centre{_rect.midX(), _rect.midY()};
  // With the centre at (50, 20), a leader at (0, 0) puts the follower at (100, 40).
  getChildByTag(FOLLOWER_TAG)->setPosition(centre * 2 - leader->getPosition());
}

Vec2 ButtonStar::alongSide(Vec2 leader, float distance) {
  const bool isUpright = _leg == LEFT || _leg == RIGHT;
  const bool rises = _leg == LEFT || _leg == TOP;
  const float low = isUpright ? _rect.minY() : _rect.minX();
  const float high = isUpright ? _rect.maxY() : _rect.maxX();

  float& moving = isUpright ? leader.y : leader.x;
  moving += rises ? distance : -distance;
  // An overshoot is cut off at the corner: from 35 with a step of 10 and a high of 40, the leader
  // stops at 40 and the next leg starts. The exact stop also lets ButtonStarB begin its right arc
  // at 0 degrees and not just below 360, which would end it at once.
  if (rises ? moving > high : moving < low) {
    moving = rises ? high : low;
    finishLeg();
  }
  return leader;
}

Vec2 ButtonStarA::advance(Vec2 leader, float dt) {
  constexpr float SPEED = 150;
  return alongSide(leader, SPEED * dt);
}

Vec2 ButtonStarB::advance(Vec2 leader, float dt) {
  constexpr float SPEED = 200;
  if (_leg == TOP || _leg == BOTTOM) return alongSide(leader, SPEED * dt);

  const float radius = _rect.size.height / 2;
  const Vec2 centre{_leg == LEFT ? _rect.minX() : _rect.maxX(), _rect.midY()};
  const float endAngle = _leg == LEFT ? 360 : 180;
  // The left arc runs from 180 to 360 degrees, the right one from 0 to 180. Distance over radius
  // is the turn in radians, so the speed matches the straight legs; the rectangle's height must
  // not be 0.
  float angle = angleDegrees(centre, leader) + toDegrees(SPEED * dt / radius);
  if (angle > endAngle) {
    angle = endAngle;
    finishLeg();
  }
  return centre + Vec2{sinDeg(angle), cosDeg(angle)} * radius;
}
