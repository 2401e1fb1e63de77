#pragma once

// The way of the highlight round the board in one draw: two rounds and on to the winner, fast at
// first and then ever slower.
class Spin {
 public:
  explicit Spin(int winner = 0, int extraFastSteps = 0);

  // Answers true once the highlight has rested on the winner for a step.
  bool advance(float dt);

  // Under the highlight.
  int slot() const { return _spinIndex; }

 private:
  static constexpr float FAST_STEP_SECONDS = 0.05f;

  int _winner;
  int _spinLeft;  // steps before it slows down
  int _spinIndex = 0;
  float _spinElapsed = 0;
  float _stepTime = FAST_STEP_SECONDS;
  float _nextStep = FAST_STEP_SECONDS;
};
