#pragma once

#include "game/RunScene.h"
#include "game/run/Death.h"
#include "game/run/Grants.h"
#include "game/run/RecordMarker.h"

namespace run {

// What the classic and the extreme rules have in common: the hero runs on foot with its pet, can
// die and be revived, and chases a record, all under the same HUD.
class PlatformRun : public RunScene {
 public:
  bool init() override;

  bool isOfferingRevive() const { return _death.isOfferingRevive(); }

 protected:
  PlatformRun(RunRules rules, Runner runner, int recordMetres);

  // The scene's own share of `init`.
  virtual void startRun() = 0;

  // Everything before the input. Answers false when the revive offer or a pause takes the frame.
  bool openFrame(float dt);

  // What comes due after the world has moved: grants, a fall, the end of the course, a build step.
  void closeFrame();

  bool mayPause() const override { return !_death.isOfferingRevive(); }
  void reportProgress() const override;

  SprintButton _sprintButton{_stage.hud, _input};
  Death _death{_world, _sprintButton, runEnder()};

 private:
  void showButtonPresses();
  void showBonuses();
  void fadeBonusPanel();

  RecordMarker _recordMarker;
  Grants _grants{_world};
};

}  // namespace run
