#pragma once

#include <vector>

#include "game/world/MyHero.h"

// The hero's form in fever time: a head, and a chain of segments that snake along its path.
class MyHero::MyDragon : public engine::Node {
 public:
  static MyDragon* create(int variant);
  bool init(int variant);

  // Records how the head has moved against the course in this frame, and lays the body behind it.
  void run(engine::Vec2 movement);

  std::vector<engine::Vec2> path;  // the head's movements, newest first
};
