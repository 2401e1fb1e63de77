#pragma once

#include "game/run/Stage.h"

namespace run {

// The run's one gauge, from 0 to 100. Under the classic rules coins fill it toward fever; under the
// extreme rules speed crystals fill it toward speed mode.
class Gauge {
 public:
  static constexpr float FULL = 100;

  explicit Gauge(Stage& stage);

  float value() const { return _feverGauge; }
  bool isFull() const { return _feverGauge >= FULL; }
  float secondsSinceFed() const { return _stage.playTime - _lastFedTime; }

  // Nothing is added during fever.
  void setBonusScaleOffset(float change);

 private:
  void show();

  Stage& _stage;
  float _feverGauge = 0;
  float _lastFedTime = 0;
};

}  // namespace run
