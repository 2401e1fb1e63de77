#pragma once

#include <string_view>

#include "core/VqNode.h"

// The hook, in screen coordinates. It flies up and forward until the scene finds that it has caught
// a bar, or its flight is spent.
class Rope : public vq::VqNode {
 public:
  // Its name among the scene's children, by which the hero finds it when it lets go.
  static constexpr std::string_view NAME = "rope";

  static constexpr engine::Vec2 HOOK_FLIGHT{1000, 1000};
  static constexpr float FLIGHT_SECONDS = 0.4f;

  static Rope* createWithHero(engine::Node* hero);
  bool initWithHero(engine::Node* hero);

  // How far it has come from `start` after that long.
  static engine::Vec2 flownIn(float seconds);

  void run(float dt);

  engine::Vec2 last;   // where it was before its latest step
  engine::Vec2 start;  // of the flight; moves along when others move the hook
  engine::Vec2 prev;   // where its latest step left it
  float t = 0;
  bool done = false;
};
