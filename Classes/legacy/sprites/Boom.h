#pragma once

#include "engine/scene/Sprite.h"

namespace legacy {

// The sparkle of caught gold or the blast of a bomb, with its sound. It removes itself.
class Boom : public engine::Sprite {
 public:
  static Boom* create(engine::Vec2 position, bool isGold);
  using Sprite::Sprite;

 private:
  void actionEnd();
};

}  // namespace legacy
