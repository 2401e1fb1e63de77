/*
 * Draws a chain between a hook and the hero's hand. Each `update` turns the whole chain to the
 * line between them and adds links until it is long enough. Both nodes' positions must be in the
 * same coordinates.
 */
#include "game/world/RopeImg.h"

#include "core/Angles.h"
#include "game/world/MyHero.h"

using namespace engine;

namespace {

constexpr float LINK_LENGTH = 20;

}  // namespace

RopeImg* RopeImg::createWithParameter(Node* hook, Node* hero) {
  RopeImg* chain = make<RopeImg>();
  return chain->initWithParameter(hook, hero) ? chain : nullptr;
}

bool RopeImg::initWithParameter(Node* hook, Node* hero) {
  hookNode = hook;
  heroNode = hero;
  frames::addSheet(SHEET);
  addLink();
  scheduleUpdate();
  return true;
}

// At a distance of 95 with four links, 95 exceeds 80 and a fifth is added; 95 does not exceed 100,
// so the loop ends.
void RopeImg::update(float) {
  const Vec2 hook = hookNode->getPosition();
  const Vec2 hand = heroNode->getPosition() + MyHero::HAND_OEFFSET;
  setRotation(angleDegrees(hand, hook) - 90);
  while (hook.distanceTo(hand) > linkCount * LINK_LENGTH) addLink();
}

void RopeImg::addLink() {
  Sprite* link = Sprite::createWithSpriteFrameName("cleek_00_00.png");
  // The older links hang from the new one, one length back, so each addition shifts the whole
  // chain by a link.
  if (lastLink) {
    lastLink->removeFromParent();
    lastLink->setAnchorPoint(ANCHOR_BOTTOM_LEFT);
    lastLink->setPositionX(-LINK_LENGTH);
    link->addChild(lastLink);
  }
  addChild(link);
  lastLink = link;
  ++linkCount;
}
