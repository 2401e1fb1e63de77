#pragma once

#include "game/run/Hud.h"
#include "game/run/InputQueue.h"

namespace run {

// The button that offers a bought sprint for a few seconds: at the start, or after a death.
class SprintButton {
 public:
  SprintButton(Hud& hud, InputQueue& input);

  // `ACT_START_SPRINT` or `ACT_DEATH_SPRINT`.
  void offer(buttonAct sprint);

  // Closes the offer, and answers whether it was still open.
  bool accept();

  void update(float dt);

 private:
  void onStartItemButton(InputQueue& input) const;

  Hud& _hud;
  engine::ui::Widget& _button;
  float _percentLeft = 0;
};

}  // namespace run
