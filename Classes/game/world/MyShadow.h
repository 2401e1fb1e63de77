#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/tilemap/MapInfo.h"

// The hero's shadow: it lies on the highest road under its feet and shrinks as it rises.
class MyShadow : public engine::Node {
 public:
  static MyShadow* createWitchNode(engine::Node* node);
  bool initWithNode(engine::Node* node);

  void run(const std::vector<engine::MapObject>& roads, int mapX);

  engine::Handle<engine::Node> target;

 private:
  engine::Node* _sprite = nullptr;
};
