#pragma once

#include "data/GameMode.h"
#include "engine/anim/Armature.h"
#include "engine/ui/Layout.h"

// The panel over a paused run. The scene pauses its tree and adds the panel; after a countdown the
// panel resumes that tree, and the scene's next frame takes the panel away.
class MyPause : public engine::Node {
 public:
  static MyPause* create(e_gameMode gameMode);
  bool init(e_gameMode gameMode);

  // Makes the panel ready to be shown again.
  void reinit();

  // Goes back to the run, after the countdown or with the next frame.
  void restart(bool withCountdown);

  void update(float dt) override;

  float timer = -1;  // seconds of countdown; negative while the panel waits
  e_gameMode mode = MODE_CLASSIC;
  engine::Armature* countdownArmature = nullptr;

 private:
  engine::ui::Layout _ui;
};
