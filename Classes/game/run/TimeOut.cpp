/*
 * Ends a timed run in two stages: `call` stamps the play time and shows the banner, and polling
 * `runGameEnd` finishes the run.
 */
#include "game/run/TimeOut.h"

namespace run {
namespace {

constexpr float BANNER_SECONDS = 2;

}  // namespace

void TimeOut::call() {
  if (_timeOutAt || _stage.isDead) return _endRun();
  _timeOutAt = _stage.playTime;
  _stage.effects.showTimeOut();
}

bool TimeOut::runGameEnd() {
  // The wait is measured in `playTime`, so that clock has to keep running after the call.
  if (_timeOutAt && _stage.playTime > *_timeOutAt + BANNER_SECONDS) _endRun();
  return _timeOutAt.has_value();
}

}  // namespace run
