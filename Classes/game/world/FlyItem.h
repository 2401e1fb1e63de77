#pragma once

#include "core/VqNode.h"

// A reward that flies on a parabola to a point of the screen, then bobs and drifts to the left.
class FlyItem : public vq::VqNode {
 public:
  enum FlyItemType {
    FLY_GOLD,
    FLY_SILVER,
    FLY_COPPER,
    FLY_DIAMOND,
    FLY_SGOLD,
    FLY_CHANGE,
    FLY_MAGNET,
    FLY_SPRINT,
    FLY_UNMATCHED,
    FLY_BIG
  };

  // Without a target it flies to a random point at the right edge of the screen.
  static FlyItem* create(int kind, engine::Vec2 from);
  static FlyItem* create(int kind, engine::Vec2 from, engine::Vec2 to);
  bool init(int kind, engine::Vec2 from);
  bool init(int kind, engine::Vec2 from, engine::Vec2 to);

  void addImg() override;
  void run(float dt);

  bool attracted = false;  // the scene has taken over its motion
  bool arrived = false;
  float t = 0;  // seconds since the launch, or since the arrival
  engine::Vec2 start;
  engine::Vec2 target;
  float speed = 0;  // of the flight along x

 private:
  bool launch(int kind, engine::Vec2 from);
  void aim(engine::Vec2 to, float pace);
  void fly(float dt);
  void bob(float dt);
};
