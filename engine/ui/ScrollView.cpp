/*
 * Slides a content widget behind a clipped view. Drags, flings and setOffset all go through
 * moveTo, which clamps the offset and places the content. While a finger holds the view, onTouch
 * moves it at once and adds up the way; animate turns that sum into a smoothed speed each frame,
 * and spends the speed as a fling after release.
 */
#include "engine/ui/ScrollView.h"

namespace engine::ui {
namespace {

constexpr float DRAG_THRESHOLD = 12;     // points that a finger may wander on a button
constexpr float SPEED_SMOOTHING = 0.4f;  // the newest frame's share in a drag's speed
constexpr float FRICTION = 4;            // a fling slows by the factor e this many times a second
constexpr float RESTING_SPEED = 12;
constexpr float SHORTEST_THUMB = 40;

}  // namespace

ScrollView::ScrollView() : _content(make<Widget>()) {
  _content->setAnchorPoint(ANCHOR_BOTTOM_LEFT);
  addChild(_content);
  setClipping(true);
  setTouchEnabled(true);
  setAnimated(true);
}

void ScrollView::setInnerSize(Size size) {
  const Size view = getContentSize();
  // A side passed as 0 takes the view's length, and the offset's limit cannot fall below zero.
  _content->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
  // The limit may have shrunk, so the old offset is clamped again.
  moveTo(_offset);
}

void ScrollView::setOffset(float offset) {
  _speed = 0;
  moveTo(offset);
}

float ScrollView::maxOffset() const {
  return std::max(0.0f, along(_content->getContentSize() - getContentSize()));
}

float ScrollView::along(Size size) const {
  return _direction == Direction::Vertical ? size.height : size.width;
}

// How much a finger's way over the screen adds to the offset.
float ScrollView::dragged(Vec2 from, Vec2 to) const {
  const Vec2 way = convertToNodeSpace(to) - convertToNodeSpace(from);
  // Moving up, or left in a horizontal view, uncovers later content and so raises the offset.
  return _direction == Direction::Vertical ? way.y : -way.x;
}

void ScrollView::moveTo(float offset) {
  _offset = offset > 0 ? std::min(offset, maxOffset()) : 0;
  // Only the position is rounded; the offset keeps its fraction, so slow drags still add up.
  const float shift = std::round(_offset);  // whole points keep texts sharp
  // With y upwards, content of 500 in a view of 300 stands at -200 for offset 0, its top at the
  // view's top, and at 0 for offset 200.
  _content->setPosition(_direction == Direction::Vertical ? Vec2{0, shift - maxOffset()}
                                                          : Vec2{-shift, 0});
}

bool ScrollView::takesOverTouch(const Touch& touch) const {
  return isEnabled() && maxOffset() > 0 &&
         std::abs(dragged(touch.start, touch.position)) > DRAG_THRESHOLD;
}

// Only along its direction: a vertical wheel leaves a horizontal view to what lies around it.
bool ScrollView::takesWheel(Vec2 way) const {
  return isEnabled() && maxOffset() > 0 && dragged({}, way) != 0;
}

void ScrollView::onTouch(TouchPhase phase, const Touch& touch) {
  // A normal end keeps the speed, which the fling needs.
  if (phase == TouchPhase::Began || phase == TouchPhase::Cancelled) _speed = 0;
  if (phase == TouchPhase::Moved && isHeld()) {
    const float distance = dragged(touch.previous, touch.position);
    _draggedThisFrame += distance;
    moveTo(_offset + distance);
  }
  Panel::onTouch(phase, touch);
}

void ScrollView::animate(float dt) {
  // Emptied even when no finger holds the view, so no remainder leaks into the next drag.
  const float distance = std::exchange(_draggedThisFrame, 0);
  if (isHeld()) {
    // From rest, 600 points a second gives 240 in the first frame and 384 in the second.
    if (dt > 0) _speed += (distance / dt - _speed) * SPEED_SMOOTHING;
  } else if (std::abs(_speed) > RESTING_SPEED) {
    moveTo(_offset + _speed * dt);
    _speed *= std::exp(-FRICTION * dt);
  }
}

void ScrollView::onExit() {
  _speed = 0;
  Panel::onExit();
}

void ScrollView::drawWithChildren(Renderer& renderer, const Brush& brush) {
  Panel::drawWithChildren(renderer, brush);
  // Drawn last, to lie over the children. The test also keeps drawThumb from dividing by zero.
  if (_thumb && maxOffset() > 0) drawThumb(renderer, brush);
}

void ScrollView::drawThumb(Renderer& renderer, Brush brush) const {
  const Size view = getContentSize();
  const float track = along(view);
  // A view of 300 with a limit of 300 gets a thumb of 150; at offset 150 it starts at 75.
  const float length = std::max(SHORTEST_THUMB, track * track / (track + maxOffset()));
  const float start = (track - length) * _offset / maxOffset();
  const float width = _thumb->size.width;
  const Rect thumb = _direction == Direction::Vertical
                         ? Rect{{view.width - width, track - length - start}, {width, length}}
                         : Rect{{start, 0}, {length, width}};
  brush.transform = brush.transform * Affine::translation(thumb.origin);
  renderer.drawStretched(*_thumb, thumb.size, brush);
}

}  // namespace engine::ui
