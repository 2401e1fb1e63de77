/*
 * Both actions set an absolute value on each update, yet leave room for others. They remember what
 * they last set, take any difference found at the next update as someone else's change, and shift
 * their base by it. The base is read when the action starts, not when it is created.
 */
#include "core/VqActions.h"

#include "core/Angles.h"
#include "engine/scene/Node.h"

namespace vq {

FloatAction* FloatAction::create(float duration, float amplitude) {
  auto* action = engine::make<FloatAction>();
  action->initWithDuration(duration, amplitude);
  return action;
}

bool FloatAction::initWithDuration(float duration, float amplitude) {
  _amplitude = amplitude;
  return ActionInterval::initWithDuration(duration);
}

void FloatAction::startWithTarget(engine::Node* target) {
  ActionInterval::startWithTarget(target);
  _startPosition = _previousPosition = target->getPosition();
}

void FloatAction::update(float progress) {
  engine::Node* target = getTarget();
  if (!target) return;
  // With base 100 and amplitude 10, a quarter of the way sets 110. If something then moves the
  // node to 115, the base becomes 105, and halfway, where the sine is zero, the node stands at
  // 105.
  _startPosition += target->getPosition() - _previousPosition;
  _previousPosition = _startPosition + engine::Vec2{0, sinDeg(progress * 360) * _amplitude};
  target->setPosition(_previousPosition);
}

ResizeBy* ResizeBy::create(float duration, const engine::Size& delta) {
  auto* action = engine::make<ResizeBy>();
  action->initWithDuration(duration, delta);
  return action;
}

bool ResizeBy::initWithDuration(float duration, const engine::Size& delta) {
  _delta = delta;
  return ActionInterval::initWithDuration(duration);
}

void ResizeBy::startWithTarget(engine::Node* target) {
  ActionInterval::startWithTarget(target);
  _startSize = _previousSize = target->getContentSize();
}

void ResizeBy::update(float progress) {
  engine::Node* target = getTarget();
  if (!target) return;
  // A width of 100 growing by 40 is 120 at half time. If other code makes it 130, the base becomes
  // 110 and the end 150.
  _startSize = _startSize + (target->getContentSize() - _previousSize);
  _previousSize = _startSize + _delta * progress;
  target->setContentSize(_previousSize);
}

}  // namespace vq
