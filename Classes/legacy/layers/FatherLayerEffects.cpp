// The text and light effects of `FatherLayer`.

#include <fmt/core.h>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "legacy/Screen.h"
#include "legacy/layers/FatherLayer.h"

namespace legacy {

using namespace engine;

namespace {

constexpr TextStyle TIP_STYLE{
    .fontSize = 60, .color = {246, 223, 151}, .outlineWidth = 5, .outlineColor = {150, 150, 150}};
constexpr TextStyle COMBO_STYLE{.fontSize = 60, .outlineWidth = 2, .outlineColor = {0, 100, 100}};
constexpr TextStyle INFO_STYLE{
    .fontSize = 50, .shadowOffset = {2, -2}, .shadowColor = {0, 0, 0, 180}};

constexpr Vec2 TIP_OFFSET{0, 50};
constexpr Vec2 TIP_RISE{0, 100};
constexpr Vec2 COMBO_POSITION{1080, 620};

// A text that pops up, does `meanwhile`, then rises and shrinks away.
Node* poppingText(std::string_view text, const TextStyle& style, Vec2 position, Action* meanwhile) {
  Label* label = Label::create(text, style);
  label->setPosition(position);
  // Starts at nothing, so that the first step of the sequence makes the text pop up.
  label->setScale(0);
  label->runAction(act::sequence({act::scaleTo(0.1f, 1), meanwhile, act::delay(0.1f),
                                  act::spawn({act::moveBy(0.3f, TIP_RISE), act::scaleTo(0.3f, 0)}),
                                  act::removeSelf()}));
  return label;
}

}  // namespace

Node* FatherLayer::showTip(int value, Vec2 position) {
  return poppingText(fmt::format("+{}", value), TIP_STYLE, position + TIP_OFFSET, act::delay(0));
}

// Drops by 100 in the middle step and rises by 100 in the last, so the text moves from 620 to 520
// and back within 0.8 seconds.
Node* FatherLayer::combTip(int combo) {
  return poppingText(fmt::format("COMBO×{}", combo), COMBO_STYLE, COMBO_POSITION,
                     act::moveBy(0.3f, -TIP_RISE));
}

void FatherLayer::showTipInfo(std::string_view text) {
  constexpr int Z = 50;
  constexpr float FAINT = 100;
  constexpr float FLIGHT_SECONDS = 0.4f;
  constexpr Vec2 STRETCHED{1, 3};
  // Scale, place and opacity change together over the same time, so the text reaches its height
  // just as it reaches its shape.
  const auto flight = [](float y, Vec2 scale, float opacity) {
    return act::spawn({act::scaleTo(FLIGHT_SECONDS, scale),
                       act::moveTo(FLIGHT_SECONDS, {SCREEN_CENTRE.x, y}),
                       act::fadeTo(FLIGHT_SECONDS, opacity)});
  };
  // The text starts at the bottom edge, faint and three times as tall, settles at the centre,
  // holds for 0.8 seconds and leaves through the top the way it came: 1.6 seconds in all.
  Label* label = place(this, Label::create(text, INFO_STYLE), {SCREEN_CENTRE.x, 0}, Z);
  label->setScale(STRETCHED.x, STRETCHED.y);
  label->setOpacity(FAINT);
  label->runAction(act::sequence({flight(SCREEN_CENTRE.y, {1, 1}, 255), act::delay(0.8f),
                                  flight(SCREEN.height, STRETCHED, FAINT), act::removeSelf()}));
}

Node* FatherLayer::showLight(Node* node) {
  constexpr float NARROW = 60;
  constexpr float OVERSHOOT = 50;
  const Size size = node->getContentSize();
  // The light starts one width left of the node and ends one width and 50 more to its right. For a
  // node 200 wide at x 300 it runs from 100 to 550.
  const Vec2 start = node->getPosition() - Vec2{size.width, 0};
  const Vec2 end = node->getPosition() + Vec2{size.width + OVERSHOOT, 0};

  // The node both shapes the clip and is drawn inside it, below the light, so the light shows only
  // where the node is.
  ClippingNode* clip = ClippingNode::create(node);
  clip->setContentSize(size);
  clip->addChild(node, 1);
  Sprite* light = place(clip, Sprite::create("light.png"), start, 2);
  if (size.width < NARROW) light->setScale(0.4f);
  // The light fades out before it goes back to the start and fades in after, so only the forward
  // sweep is seen; one round takes 3.5 seconds.
  light->runAction(act::repeatForever(act::sequence(
      {act::moveTo(1, end), act::fadeOut(1), act::moveTo(0.5f, start), act::fadeIn(1)})));
  return clip;
}

}  // namespace legacy
