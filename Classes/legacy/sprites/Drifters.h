#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace legacy {

// The numbers of the menu's pictures.
enum MenuImage {
  TITLE_IMAGE = 0,
  FIRST_CLOUD_IMAGE = 2,
  FIRST_BALL_IMAGE = 10,
  START_IMAGE = 12,
  HELP_IMAGE,
  ABOUT_IMAGE,
  MENU_IMAGE_COUNT
};

std::string menuImage(int number);

// A decoration of the menu that moves at a steady speed and removes itself once it is off screen.
class Drifter : public engine::Sprite {
 public:
  explicit Drifter(int image);

  void update(float dt) override;

 protected:
  engine::Vec2 _speed;
};

// Crosses the sky from the left.
class Cloud : public Drifter {
 public:
  static Cloud* create();
  static float randomHeight();
  using Drifter::Drifter;
};

// Rises from below.
class Ball : public Drifter {
 public:
  static Ball* create();
  using Drifter::Drifter;
};

}  // namespace legacy
