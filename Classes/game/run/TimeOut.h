#pragma once

#include <functional>
#include <optional>

#include "game/run/Stage.h"

namespace run {

// The end of a timed run: the world stops under a banner, and two seconds later the run is over.
class TimeOut {
 public:
  TimeOut(Stage& stage, std::function<void()> endRun) : _stage(stage), _endRun(std::move(endRun)) {}

  // A run that has stopped already, by a death or by an earlier call, ends at once.
  void call();

  // Answers true from the call on.
  bool runGameEnd();

 private:
  Stage& _stage;
  std::function<void()> _endRun;
  std::optional<float> _timeOutAt;
};

}  // namespace run
