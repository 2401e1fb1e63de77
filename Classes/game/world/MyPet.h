#pragma once

#include "core/VqNode.h"

// The selected pet, bobbing at its own place ahead of the hero.
class MyPet : public vq::VqNode {
 public:
  // Null when the save names no pet that exists.
  static MyPet* create();
  bool init();

  void run(float dt);

  float t = 0;
};
