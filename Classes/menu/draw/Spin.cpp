/*
 * Walks the highlight in timed steps: first a counted run at a steady pace, then ever longer steps
 * until it meets the winner.
 */
#include "menu/draw/Spin.h"

#include "data/PrizeCode.h"

namespace {

constexpr int LEAST_SLOW_STEPS = 5;
constexpr float SLOWING = 0.25f;  // seconds added to a step in each second

}  // namespace

Spin::Spin(int winner, int extraFastSteps)
    : _winner(winner), _spinLeft(winner + DRAW_SLOT_COUNT + extraFastSteps) {}

bool Spin::advance(float dt) {
  _spinElapsed += dt;
  while (_spinElapsed >= _nextStep) {
    // Tested before moving on, so the winner stays lit for a whole step.
    if (_spinLeft <= -LEAST_SLOW_STEPS && _spinIndex == _winner) return true;
    _nextStep += _stepTime;
    _spinIndex = (_spinIndex + 1) % DRAW_SLOT_COUNT;
    --_spinLeft;
  }
  if (_spinLeft < 0) _stepTime += dt * SLOWING;
  return false;
}
