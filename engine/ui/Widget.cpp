#include "engine/ui/Widget.h"

#include <algorithm>

namespace engine::ui {

Widget::Widget() {
  setAnchorPoint(ANCHOR_MIDDLE);
  setCascading(true);
}

void Widget::setTouchListener(TouchListener listener) {
  _listener = std::move(listener);
  setTouchEnabled(true);
}

void Widget::onTouch(TouchPhase phase, const Touch& touch) {
  // A touch that began while the widget was enabled is still followed to its end.
  if (phase == TouchPhase::Began ? !_isEnabled : !_isHeld) return;

  _isTouchInside = _isEnabled && (touch.isKey || hitTest(touch.position));
  if (phase == TouchPhase::Ended && !_isTouchInside) phase = TouchPhase::Cancelled;
  _isHeld = phase == TouchPhase::Began || phase == TouchPhase::Moved;

  // A copy, because the listener may replace itself.
  if (const TouchListener listener = _listener) listener(this, phase, touch);
}

bool Widget::answersKey(std::string_view key) const {
  return _isEnabled && std::ranges::find(_keys, key) != _keys.end();
}

bool Widget::takesWheel(Vec2 /*way*/) const {
  return _isDraggedByWheel && _isEnabled;
}

void Widget::onExit() {
  _isHeld = false;
  Node::onExit();
}

}  // namespace engine::ui
