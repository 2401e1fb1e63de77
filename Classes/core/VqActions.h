#pragma once

#include "engine/scene/Action.h"

// Both actions keep whatever else moves or resizes their node meanwhile.
namespace vq {

// A vertical bob of one sine period, upward first.
class FloatAction : public engine::ActionInterval {
 public:
  static FloatAction* create(float duration, float amplitude);
  bool initWithDuration(float duration, float amplitude);

  FloatAction* clone() const { return create(getDuration(), _amplitude); }
  FloatAction* reverse() const { return create(getDuration(), -_amplitude); }

  void startWithTarget(engine::Node* target) override;
  void update(float progress) override;

 private:
  engine::Vec2 _startPosition;
  engine::Vec2 _previousPosition;
  float _amplitude = 0;
};

// A steady change of the content size.
class ResizeBy : public engine::ActionInterval {
 public:
  static ResizeBy* create(float duration, const engine::Size& delta);
  bool initWithDuration(float duration, const engine::Size& delta);

  ResizeBy* clone() const { return create(getDuration(), _delta); }
  ResizeBy* reverse() const { return create(getDuration(), _delta * -1); }

  void startWithTarget(engine::Node* target) override;
  void update(float progress) override;

 private:
  engine::Size _delta;
  engine::Size _startSize;
  engine::Size _previousSize;
};

}  // namespace vq
