/*
 * Turns touches on widgets into codes that wait, oldest first, until take hands them out one by
 * one.
 */
#include "game/run/InputQueue.h"

namespace run {

using engine::TouchPhase;
using engine::ui::Widget;

std::optional<buttonAct> InputQueue::take() {
  if (_buttonActs.empty()) return std::nullopt;
  const buttonAct act = _buttonActs.front();
  _buttonActs.pop_front();
  return act;
}

void InputQueue::bindPress(Widget& button, buttonAct press) {
  // The listener keeps a pointer to this queue, so the queue must outlive its use by the button.
  onPress(button, [this, press] { push(press); });
}

void InputQueue::bindHold(Widget& button, buttonAct press, buttonAct release) {
  button.setTouchListener([this, press, release](Widget*, TouchPhase phase, const engine::Touch&) {
    // Each phase but a start or a move queues the release, so the button is let go however the
    // touch ends.
    if (phase != TouchPhase::Moved) push(phase == TouchPhase::Began ? press : release);
  });
}

void InputQueue::onPress(Widget& button, std::function<void()> callback) {
  button.setTouchListener([callback](Widget*, TouchPhase phase, const engine::Touch&) {
    if (phase == TouchPhase::Began) callback();
  });
}

}  // namespace run
