#pragma once

#include <deque>
#include <optional>

#include "engine/ui/Widget.h"

namespace run {

enum buttonAct {
  ACT_SUPER_FLIGHT,
  ACT_SUPER_ESCALATOR,
  ACT_FLY_UP_OFF,
  ACT_FLY_UP_ON,
  ACT_PAUSE,
  ACT_START_SPRINT,
  ACT_DEATH_SPRINT,
  ACT_JUMP,
  ACT_ROPE_RELEASE,
  ACT_ROPE_PRESS
};

// What the player has pressed and the run has yet to do. Buttons only queue a code, without a click
// sound; a frame takes one, oldest first.
class InputQueue {
 public:
  void push(buttonAct act) { _buttonActs.push_back(act); }
  std::optional<buttonAct> take();

  void bindPress(engine::ui::Widget& button, buttonAct press);
  void bindHold(engine::ui::Widget& button, buttonAct press, buttonAct release);

  // For a button that decides, when it is pressed, what to queue.
  static void onPress(engine::ui::Widget& button, std::function<void()> callback);

 private:
  std::deque<buttonAct> _buttonActs;
};

}  // namespace run
