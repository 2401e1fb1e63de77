/*
 * Keeps the gauge between 0 and FULL and redraws its bar after each change that counts; a gain
 * refused during fever does not restart the clock of secondsSinceFed either.
 */
#include "game/run/Gauge.h"

#include <algorithm>

namespace run {

Gauge::Gauge(Stage& stage) : _stage(stage) {
  show();
}

void Gauge::setBonusScaleOffset(float change) {
  if (change > 0) {
    if (_stage.isFever) return;
    _lastFedTime = _stage.playTime;
  }
  // With a cut of 0.25 a change of -40 takes only 30.
  const float factor = change > 0 ? _stage.loadout.gaugeGain : 1 - _stage.loadout.gaugeDrainCut;
  _feverGauge = std::clamp(_feverGauge + change * factor, 0.0f, FULL);
  show();
}

void Gauge::show() {
  const int bar = _stage.rules.hud.gaugeBar;
  if (bar != HudLayout::NONE) _stage.hud.setPercent(bar, _feverGauge);
}

}  // namespace run
