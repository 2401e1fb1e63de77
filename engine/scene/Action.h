#pragma once

#include <functional>
#include <initializer_list>

#include "engine/base/Easing.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;

// A change that a node goes through over time. The node that runs it keeps it alive.
class Action : public Ref {
 public:
  // Begins, or begins again. An override calls the base first.
  virtual void startWithTarget(Node* target);

  // Moves on by `dt` seconds and answers how many of them were left over after the end.
  virtual float step(float dt) = 0;

  bool isDone() const { return _isDone; }
  Node* getTarget() const { return _target; }

  int getTag() const { return _tag; }
  void setTag(int tag) { _tag = tag; }

 protected:
  void finish() { _isDone = true; }

 private:
  Node* _target = nullptr;
  int _tag = -1;
  bool _isDone = false;
};

// An action of a fixed duration, told its progress from 0 to 1.
class ActionInterval : public Action {
 public:
  bool initWithDuration(float duration);
  float getDuration() const { return _duration; }
  void setEase(Ease ease) { _ease = ease; }

  void startWithTarget(Node* target) override;
  float step(float dt) override;
  virtual void update(float progress) = 0;

 private:
  float _duration = 0;
  float _elapsed = 0;
  Ease _ease = Ease::Linear;
};

// The stock actions, each new and pooled. Durations are in seconds.
namespace act {

ActionInterval* delay(float duration);
ActionInterval* moveTo(float duration, Vec2 position);
ActionInterval* moveBy(float duration, Vec2 offset);  // adds to other moves of the same node
ActionInterval* scaleTo(float duration, float scale);
ActionInterval* scaleTo(float duration, Vec2 scale);
ActionInterval* rotateBy(float duration, float degrees);
ActionInterval* fadeTo(float duration, float opacity);
ActionInterval* fadeIn(float duration);
ActionInterval* fadeOut(float duration);
ActionInterval* tween(float duration, std::function<void(float progress)> change);
ActionInterval* withEase(Ease ease, ActionInterval* action);

Action* call(std::function<void()> callback);
Action* removeSelf();

Action* sequence(std::initializer_list<Action*> actions);
Action* spawn(std::initializer_list<Action*> actions);  // side by side
Action* repeatForever(Action* action);

}  // namespace act
}  // namespace engine
