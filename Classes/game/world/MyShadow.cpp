/*
 * Keeps a shadow sprite on the ground below a target node. Each `run` looks up that ground among
 * the roads, then copies the target's x, visibility and scale, shrinking the sprite with the
 * height between them.
 */
#include "game/world/MyShadow.h"

#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int BELOW_SCREEN = -50;
constexpr float VANISHING_HEIGHT = 500;

int groundUnder(int x, int feet, const std::vector<MapObject>& roads) {
  int ground = BELOW_SCREEN;
  for (const MapObject& road : roads) {
    // The road's side edges do not count, and roads above the feet are skipped: with tops at 100
    // and 250 and feet at 200, the ground is 100.
    if (road.x < x && x < road.right() && road.top() <= feet) ground = std::max(ground, road.top());
  }
  return ground;
}

}  // namespace

MyShadow* MyShadow::createWitchNode(Node* node) {
  MyShadow* shadow = make<MyShadow>();
  return shadow->initWithNode(node) ? shadow : nullptr;
}

bool MyShadow::initWithNode(Node* node) {
  target = node;
  _sprite = Sprite::create("yingzi.png");
  _sprite->setPosition(node->getPosition());
  addChild(_sprite, 0, 0);
  return true;
}

void MyShadow::run(const std::vector<MapObject>& roads, int mapX) {
  const int x = static_cast<int>(target->getPositionX());
  const int feet =
      static_cast<int>(target->getPositionY() - target->getContentSize().height / 2 + 1);
  // The roads are in map coordinates, so the map's own x is taken off first.
  const int ground = groundUnder(x - mapX, feet, roads);
  const float scale = target->getScale();

  _sprite->setPosition(x, ground);
  // At scale 1, feet 250 above the ground give half size; from 500 up the result is held at 0 and
  // cannot turn negative.
  _sprite->setScale(std::max(1 - (feet - ground) / (scale * VANISHING_HEIGHT), 0.0f) * scale);
  setLocalZOrder(target->getLocalZOrder() + 1);
  setVisible(target->isVisible());
}
