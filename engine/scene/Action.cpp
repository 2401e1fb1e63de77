/*
 * Runs changes to a node over time. An action is started with its target and then stepped with the
 * time of each frame until it is done; a step returns the time it did not need, which lets a
 * sequence pass it on without losing any. Starting again resets an action, and repetition is built
 * on that. Tweens read the node when they start, not when they are made, so each continues from
 * what earlier actions left.
 */
#include "engine/scene/Action.h"

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

void Action::startWithTarget(Node* target) {
  _target = target;
  _isDone = false;
}

bool ActionInterval::initWithDuration(float duration) {
  _duration = std::max(duration, 0.0f);
  return true;
}

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  _elapsed = 0;
}

float ActionInterval::step(float dt) {
  _elapsed += dt;
  // Finishing comes first, so the last update gets exactly 1 whatever the ease, and a duration of
  // 0 is never divided by. With 0.9 of 1 second elapsed, a step of 0.3 updates to 1 and returns
  // 0.2.
  if (_elapsed >= _duration) finish();
  update(isDone() ? 1 : eased(_ease, _elapsed / _duration));
  return std::max(_elapsed - _duration, 0.0f);
}

namespace act {
namespace {

// Given the node as it is at the start, answers what to do to it at each progress.
using Change = std::function<void(float progress)>;
using ChangeFactory = std::function<Change(Node& target)>;

class Tween : public ActionInterval {
 public:
  Tween(float duration, ChangeFactory begin) : _begin(std::move(begin)) {
    initWithDuration(duration);
  }

  void startWithTarget(Node* target) override {
    ActionInterval::startWithTarget(target);
    // Made afresh at every start, so a repeated tween takes the node's present state as its
    // beginning.
    _change = _begin(*target);
  }

  void update(float progress) override { _change(progress); }

 private:
  ChangeFactory _begin;
  Change _change;
};

class Sequence : public Action {
 public:
  explicit Sequence(std::initializer_list<Action*> actions)
      : _actions(actions.begin(), actions.end()) {}

  void startWithTarget(Node* target) override {
    Action::startWithTarget(target);
    begin(0);
  }

  float step(float dt) override {
    // Several actions may end in one step. After a delay of 0.5, a step of 0.7 leaves 0.2 for the
    // next action, and actions that take no time run in the same frame.
    while (!isDone()) {
      dt = _actions[_current]->step(dt);
      if (!_actions[_current]->isDone()) return 0;
      begin(_current + 1);
    }
    return dt;
  }

 private:
  void begin(size_t index) {
    _current = index;
    // Past the last action the sequence is done, and an empty one is done as soon as it starts.
    if (index == _actions.size()) return finish();
    _actions[index]->startWithTarget(getTarget());
  }

  std::vector<Handle<Action>> _actions;
  size_t _current = 0;
};

class Spawn : public Action {
 public:
  explicit Spawn(std::initializer_list<Action*> actions)
      : _actions(actions.begin(), actions.end()) {}

  void startWithTarget(Node* target) override {
    Action::startWithTarget(target);
    for (Action* action : _actions) action->startWithTarget(target);
  }

  float step(float dt) override {
    float left = dt;
    for (Action* action : _actions) {
      // The action that ends last leaves the least time, and that is what the whole leaves.
      // Durations of 0.2 and 0.5 in a step of 0.6 leave 0.4 and 0.1, so 0.1 is returned. Actions
      // already done have no say.
      if (!action->isDone()) left = std::min(left, action->step(dt));
    }
    if (std::ranges::all_of(_actions, &Action::isDone)) finish();
    return left;
  }

 private:
  std::vector<Handle<Action>> _actions;
};

class RepeatForever : public Action {
 public:
  explicit RepeatForever(Action* action) : _action(action) {}

  void startWithTarget(Node* target) override {
    Action::startWithTarget(target);
    _action->startWithTarget(target);
  }

  // At most one round ends in a frame, so an action that takes no time cannot hang it.
  float step(float dt) override {
    // Time left from one round goes into the next, which keeps the rhythm even. A round of 0.25 in
    // steps of 0.1 ends 0.05 late, so the next step is 0.15.
    _carried = _action->step(dt + _carried);
    if (_action->isDone()) _action->startWithTarget(getTarget());
    // Without this limit, rounds shorter than a frame would pile up time that is never used.
    _carried = std::min(_carried, dt);
    // It is never done and leaves no time, so nothing after it in a sequence runs.
    return 0;
  }

 private:
  Handle<Action> _action;
  float _carried = 0;
};

}  // namespace

ActionInterval* tween(float duration, std::function<void(float)> change) {
  return make<Tween>(duration, [change](Node&) { return change; });
}

ActionInterval* delay(float duration) {
  return tween(duration, [](float) {});
}

ActionInterval* moveTo(float duration, Vec2 position) {
  return make<Tween>(duration, [position](Node& node) {
    return [&node, position, from = node.getPosition()](float progress) {
      // Sets the position outright from the start and the end, so it overrides whatever else moves
      // the node meanwhile.
      node.setPosition(from * (1 - progress) + position * progress);
    };
  });
}

ActionInterval* moveBy(float duration, Vec2 offset) {
  return make<Tween>(duration, [offset](Node& node) {
    return [&node, offset, done = 0.0f](float progress) mutable {
      // Adds only the progress made since the last update, so several such moves and other changes
      // of position add up. From 0.3 to 0.5 it moves by a fifth of the offset.
      node.setPosition(node.getPosition() + offset * (progress - std::exchange(done, progress)));
    };
  });
}

ActionInterval* scaleTo(float duration, float scale) {
  return scaleTo(duration, Vec2{scale, scale});
}

ActionInterval* scaleTo(float duration, Vec2 scale) {
  return make<Tween>(duration, [scale](Node& node) {
    return [&node, scale, from = node.getScaleXY()](float progress) {
      node.setScale(std::lerp(from.x, scale.x, progress), std::lerp(from.y, scale.y, progress));
    };
  });
}

ActionInterval* rotateBy(float duration, float degrees) {
  return make<Tween>(duration, [degrees](Node& node) {
    // Unlike moveBy, this counts from the rotation at the start, so two at once do not add up.
    return [&node, degrees, from = node.getRotation()](float progress) {
      node.setRotation(from + degrees * progress);
    };
  });
}

ActionInterval* fadeTo(float duration, float opacity) {
  return make<Tween>(duration, [opacity](Node& node) {
    return [&node, opacity, from = static_cast<float>(node.getOpacity())](float progress) {
      node.setOpacity(std::lerp(from, opacity, progress));
    };
  });
}

ActionInterval* fadeIn(float duration) {
  return fadeTo(duration, 255);
}

ActionInterval* fadeOut(float duration) {
  return fadeTo(duration, 0);
}

ActionInterval* withEase(Ease ease, ActionInterval* action) {
  // Changes the given action itself and returns it, not a copy.
  action->setEase(ease);
  return action;
}

Action* call(std::function<void()> callback) {
  // A duration of 0 is over in the first step, so the callback runs once per start, and not before
  // that step.
  return tween(0, [callback](float) { callback(); });
}

Action* removeSelf() {
  return make<Tween>(0, [](Node& node) { return [&node](float) { node.removeFromParent(); }; });
}

Action* sequence(std::initializer_list<Action*> actions) {
  return make<Sequence>(actions);
}

// Each action holds its own target and progress, so the same object must not be listed twice: it
// would be stepped twice a frame.
Action* spawn(std::initializer_list<Action*> actions) {
  return make<Spawn>(actions);
}

Action* repeatForever(Action* action) {
  return make<RepeatForever>(action);
}

}  // namespace act
}  // namespace engine
