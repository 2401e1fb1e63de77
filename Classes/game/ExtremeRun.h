#pragma once

#include "game/PlatformRun.h"
#include "game/run/SpeedMode.h"
#include "game/run/TimeOut.h"

namespace run {

// The extreme rules: three minutes on the clock, in which distance scores and crystals buy speed.
class ExtremeRun : public PlatformRun {
 public:
  using AcceleratedType = e_acceleratedType;

  void update(float dt) override;

  float timeLimit() const;

 protected:
  explicit ExtremeRun(RunRules rules);

  void startRun() override;
  void reportProgress() const override;

 private:
  void showClock();
  void scoreDistance(float dt);

  SpeedMode _speedMode{_world};
  TimeOut _timeOut{_stage, runEnder()};
};

}  // namespace run
