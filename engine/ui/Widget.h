#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine::ui {

// One element of a layout: a box that can be touched, and whose colour and opacity pass on to its
// children. It is anchored at its middle.
class Widget : public Node {
 public:
  // A touch ends with `Ended` only when it is released on the widget, else with `Cancelled`.
  using TouchListener = std::function<void(Widget*, TouchPhase, const Touch&)>;

  Widget();

  // Replaces the listener and makes the widget take touches.
  void setTouchListener(TouchListener listener);

  // A disabled widget still swallows touches, but does not answer them.
  bool isEnabled() const { return _isEnabled; }
  void setEnabled(bool enabled) { _isEnabled = enabled; }

  // The keys that press it as a finger would.
  void setKeys(std::vector<std::string> keys) { _keys = std::move(keys); }

  // For a widget whose listener scrolls by drags: a turn of the wheel over it is a drag too.
  void setDraggedByWheel(bool dragged) { _isDraggedByWheel = dragged; }

  // Whether a finger is down on it.
  bool isPressed() const { return _isHeld && _isTouchInside; }

  void onTouch(TouchPhase phase, const Touch& touch) override;
  bool answersKey(std::string_view key) const override;
  bool takesWheel(Vec2 way) const override;
  void onExit() override;

 protected:
  // Whether a touch that began on it lasts, wherever the finger is now.
  bool isHeld() const { return _isHeld; }

 private:
  TouchListener _listener;
  std::vector<std::string> _keys;
  bool _isHeld = false;
  bool _isTouchInside = false;
  bool _isEnabled = true;
  bool _isDraggedByWheel = false;
};

}  // namespace engine::ui
