#pragma once

#include "game/PlatformRun.h"
#include "game/run/Fever.h"

namespace run {

// The classic rules: an endless course that gets faster level by level, with fever time.
class ClassicRun : public PlatformRun {
 protected:
  ClassicRun(RunRules rules, Runner runner);

  void startRun() override;
  void reportProgress() const override;

  // Everything from the input on. Answers false when the hero is down and the world stands still.
  bool playFrame(float dt);

  Fever _fever{_world};

 private:
  void updateSpeed();
  void showSpeedUp();

  size_t _speedLevel = 0;
};

}  // namespace run
