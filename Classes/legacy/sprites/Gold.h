#pragma once

#include "engine/scene/Sprite.h"

namespace legacy {

// One piece in the air: gold, a magnet or a bomb. It moves itself; the game layer catches it.
class Gold : public engine::Sprite {
 public:
  enum Type { ONE_POINT, FIVE_POINTS, TEN_POINTS, MAGNET = 4, BOMB };
  enum Status { IN_PLAY, OVER = 2 };
  static constexpr float NO_DELAY = -1;

  // Without a delay: any type, falling from above. With one: one-point gold or a bomb, which waits
  // that many seconds and is then thrown up from below.
  static Gold* create(float delay);

  explicit Gold(Type type);

  void initRunAuto();

  // Sends it down from `start` at a steady speed, at its full size.
  void dropFrom(engine::Vec2 start, engine::Vec2 velocity);

  void setGStatus(Status status) { _gStatus = status; }
  bool isRemove() const { return _gStatus == OVER; }
  bool isFalling() const { return speed.y > 0; }
  Type type() const { return _type; }
  int value() const;

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

  engine::Vec2 pos;
  engine::Vec2 speed{0, 300};  // y counts downward
  engine::Vec2 accel{0, 50};

 private:
  void throwFromTheSide();
  bool isGold() const { return _type <= TEN_POINTS; }
  bool isWaiting(float dt);
  void grow(float dt);
  bool followMagnet();
  void fly(float dt);

  Type _type;
  Status _gStatus = IN_PLAY;
  float _delay = 0;
  bool _isRunAuto = false;  // thrown up from below
  float _goldScale = 1;
  Sprite* _tail = nullptr;
};

}  // namespace legacy
