#pragma once

#include "engine/scene/Sprite.h"

// The chain from a hook, whose child it is, back to the hero's hand. It only ever grows.
class RopeImg : public engine::Node {
 public:
  static constexpr std::string_view SHEET = "cleek_00.plist";

  static RopeImg* createWithParameter(engine::Node* hook, engine::Node* hero);
  bool initWithParameter(engine::Node* hook, engine::Node* hero);

  void update(float dt) override;

  engine::Node* hookNode = nullptr;
  engine::Node* heroNode = nullptr;    // not held: the hero holds its hook while it swings
  engine::Sprite* lastLink = nullptr;  // the newest link, which carries the older ones
  int linkCount = 0;

 private:
  void addLink();
};
