#pragma once

#include "engine/scene/Layer.h"

namespace legacy {

// Shoots a laser beam from a fixed point toward each touch.
class LaserLineLayer : public engine::Layer {
 public:
  static constexpr int ORIGIN_TAG = 10001;

  void onEnter() override;
  void onTouch(engine::TouchPhase phase, const engine::Touch& touch) override;

 private:
  void shootAt(engine::Vec2 target);
  static void RemoveSprite(Node* node);
};

}  // namespace legacy
