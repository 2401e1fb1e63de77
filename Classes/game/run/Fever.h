#pragma once

#include "game/run/World.h"

namespace run {

// Fever time: with a full gauge the hero flies as a dragon through one fever chunk. A flash covers
// the switch at each end.
class Fever {
 public:
  explicit Fever(World& world);

  float lastFeverEndTime() const { return _lastFeverEndTime; }

  void drainGauge(float dt);

  // Answers whether fever has the course in its hands, so that no chunk may be laid.
  bool update(float dt);

 private:
  bool isDue() const;
  void beginSwitch(int flashZOrder);
  void beginStart();
  void beginEnd();
  void switchOn();
  void switchOff();
  void setFlying(bool flying);
  void resetGauge();

  World& _world;
  Stage& _stage;
  Countdown _feverSwitchTime;
  float _lastFeverEndTime = -1;
};

}  // namespace run
