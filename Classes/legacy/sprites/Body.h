#pragma once

#include "engine/scene/Sprite.h"

namespace legacy {

// The catcher, with its shield and its magnet.
class Body : public engine::Sprite {
 public:
  enum Status { NORMAL, LOCKED };
  enum Direction { LEFT, RIGHT, STILL = 3 };

  static Body* create() { return engine::make<Body>(); }
  Body();

  Status getBStatus() const { return _bStatus; }
  void setBStatus(Status status);

  // Wears a lock down by the amount, and by at least one.
  void setUnLock(float amount);

  Direction direction() const { return _direction; }
  void setDirection(Direction direction) { _direction = direction; }

  bool isDef() const { return _isDef; }
  void setIsDef(bool shielded);

  bool isGetGold() const { return _isGetGold; }
  void setIsGetGold(bool attracts);

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

 private:
  void wearShield(float dt);
  void walk(float dt);

  Status _bStatus = NORMAL;
  int _lockCount = 0;
  Direction _direction = STILL;
  bool _isGetGold = false;
  float _goldTime = 0;
  bool _isDef = false;
  float _defTime = 0;
  engine::Handle<Sprite> _shield;
};

}  // namespace legacy
