/*
 * Run time is the time since the start less the finished pauses. Each pause also writes it to the
 * save as a provisional figure, so that a launch that never reaches `end` is still counted by the
 * next `init`. `end` adds the time to the totals itself and clears that figure.
 */
#include "core/PlayClock.h"

#include <climits>

#include "core/gamemenu.h"
#include "data/GameLog.h"
#include "data/LocalTime.h"
#include "data/Numbers.h"
#include "data/SaveData.h"
#include "engine/base/Store.h"
#include "engine/scene/Director.h"

namespace vq {
namespace {

int64_t startClock = 0;
int64_t pauseClock = 0;
int64_t pausedTotal = 0;

void addToTotals(int seconds) {
  // Were the totals saved without the zero, the next launch would add the same seconds again.
  const engine::store::Transaction countedOnce;
  SaveData::setPlayTimeOffset(seconds);
  SaveData::setTotalPlayTimeOffset(seconds);
  SaveData::setTempPlayTime(0);
}

}  // namespace

void init() {
  SaveData::init();
  addToTotals(SaveData::_tempPlayTime);
  pausedTotal = 0;
  startClock = pauseClock = getLocalTime();
}

void pause() {
  SaveData::setTempPlayTime(getRunTime());
  pauseClock = getLocalTime();
  gameLog.debug("pause");
}

void resume() {
  // Measures from the latest `pause`, so each call needs its own. Started at 100, paused at 130
  // and resumed at 190, the clock shows 200 - 100 - 60 = 40 seconds at 200.
  pausedTotal += getLocalTime() - pauseClock;
  gameLog.debug("resume");
}

int getRunTime() {
  // Callers negate it, so even a clock set back by decades must not give the lowest int.
  return std::max(saturated(getLocalTime() - startClock - pausedTotal), -INT_MAX);
}

void end() {
  addToTotals(getRunTime());
  gamemenu::end();
  engine::Director::get().end();
}

}  // namespace vq
