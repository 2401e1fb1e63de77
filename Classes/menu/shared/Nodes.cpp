/*
 * Builds small scene nodes and returns them as raw pointers. The sprites come back without a
 * parent for the caller to place, while the clipped list already hangs in the holder through its
 * window.
 */
#include "menu/shared/Nodes.h"

#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"

using namespace engine;

namespace {

constexpr float LIGHT_SCALE = 4;
constexpr float LIGHT_TURN_SECONDS = 4;
// Two full turns for each repeat, or 180 degrees a second.
constexpr float LIGHT_TURN_DEGREES = 720;

}  // namespace

Sprite* newScaledSprite(std::string_view frame, float scale) {
  Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
  sprite->setScale(scale);
  return sprite;
}

Sprite* newTurningLight(Vec2 place) {
  Sprite* light = newScaledSprite("ring_star_02.png", LIGHT_SCALE);
  light->setPosition(place);
  light->setBlend(Blend::Additive);
  light->runAction(act::repeatForever(act::rotateBy(LIGHT_TURN_SECONDS, LIGHT_TURN_DEGREES)));
  return light;
}

Node* addClippedList(Node* holder, Vec2 place, const Rect& area, std::string_view name) {
  DrawNode* stencil = DrawNode::create();
  stencil->drawSolidRect(area, WHITE);
  ClippingNode* window = ClippingNode::create(stencil);
  window->setPosition(place);
  holder->addChild(window);
  Node* list = Node::create();
  // The name belongs to the inner list and not to the window, so a search among the holder's
  // direct children won't find it.
  window->addChild(list, 0, name);
  return list;
}
