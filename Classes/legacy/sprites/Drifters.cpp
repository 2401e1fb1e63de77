/*
 * Moves clouds and balls from just outside an edge across the menu, and removes each once its box
 * no longer meets the screen.
 */
#include "legacy/sprites/Drifters.h"

#include <fmt/core.h>

#include "legacy/Screen.h"
#include "legacy/math/MathTool.h"

namespace legacy {

using namespace engine;

constexpr int CLOUD_TYPES = 6;
constexpr int BALL_TYPES = 2;

std::string menuImage(int number) {
  return fmt::format("Menu/menu{}.png", number);
}

Drifter::Drifter(int image) : Sprite(frames::ofFile(menuImage(image))) {
  scheduleUpdate();
}

void Drifter::update(float dt) {
  setPosition(getPosition() + _speed * dt);
  if (!getBoundingBox().intersects({{}, SCREEN})) removeFromParent();
}

Cloud* Cloud::create() {
  const int cloudType = randomRange(0, CLOUD_TYPES);
  Cloud* cloud = make<Cloud>(FIRST_CLOUD_IMAGE + cloudType);
  // Puts the right side on the screen's left edge, so that the first step brings it into view and
  // `update` does not remove it.
  cloud->setPosition(-cloud->getContentSize().width / 2, randomHeight());
  cloud->_speed = {10.0f * randomRange(2, 6), 0};
  return cloud;
}

float Cloud::randomHeight() {
  // From 300 to 650 in steps of 50.
  return 50.0f * randomRange(6, 14);
}

Ball* Ball::create() {
  const int ballType = randomRange(0, BALL_TYPES);
  Ball* ball = make<Ball>(FIRST_BALL_IMAGE + ballType);
  ball->setPosition(50.0f * randomRange(1, 25), -ball->getContentSize().height / 2);
  // Sideways from -20 to 20, but upwards at least 20, so that it always leaves the lower edge.
  ball->_speed = {10.0f * randomRange(0, 5) - 20, 10.0f * randomRange(2, 6)};
  return ball;
}

}  // namespace legacy
