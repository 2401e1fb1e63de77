#pragma once

#include <cstdint>

namespace engine {

// The director's steps, counted from 1: during a step, its number; between steps, the next one's.
// Before the first step, everything stands where it is.
class Steps {
 public:
  static std::uint32_t current() { return count; }

 private:
  friend class Director;
  static inline std::uint32_t count = 1;
};

// The step in which something last happened, so that a picture drawn after it knows whether that
// was the last step.
class StepMark {
 public:
  void set() { _step = Steps::current(); }
  bool isInThisStep() const { return _step == Steps::current(); }
  bool isInLastStep() const { return _step + 1 == Steps::current(); }

 private:
  std::uint32_t _step = 0;
};

// A value now, and as it stood before the last step changed it: what a picture between the last
// two steps is drawn between. Nodes keep their places in it, armatures the time of a movement.
template <class T>
class Stepped {
 public:
  Stepped() = default;
  explicit Stepped(T value) : _now(value), _before(value) {}

  const T& now() const { return _now; }

  // Between steps: before the last one, or now if that did not change it.
  const T& before() const { return _changed.isInLastStep() ? _before : _now; }

  // During a step: before it, or now if nothing has changed it yet.
  const T& beforeThisStep() const { return _changed.isInThisStep() ? _before : _now; }

  bool changedInLastStep() const { return _changed.isInLastStep(); }

  // For a change in this step: the first one keeps the value that it changes.
  T& change() {
    if (!_changed.isInThisStep()) {
      _changed.set();
      _before = _now;
    }
    return _now;
  }

  // The value stood somewhere else before this step.
  void setBeforeThisStep(const T& before) {
    change();
    _before = before;
  }

  // Stands at this value now and before, as a value that has not moved.
  void reset(const T& value) { _now = _before = value; }

 private:
  T _now{};
  T _before{};
  StepMark _changed;
};

}  // namespace engine
